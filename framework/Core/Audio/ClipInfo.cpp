/*
 * Tracks the sources playing one clip and counts its starts. The chain is pruned when a source is
 * added or use is queried, so in between it may list sources that have stopped.
 */
#include "framework/Core/Audio/ClipInfo.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Velmorant::Core::Audio {

ClipInfo::ClipInfo(std::string path, std::shared_ptr<const engine::AudioClip> clip)
    : _path(std::move(path)), _clip(std::move(clip)), _chain(std::in_place) {}

void ClipInfo::Chain(engine::AudioSource* source) {
  if (source == nullptr) {
    engine::Runtime::Current().GetLog().Error("[ClipInfo - Chain] AudioSource is null !");
    return;
  }
  if (!_chain) {
    engine::Runtime::Current().GetLog().Error("[ClipInfo - Chain] Linked is null !");
    return;
  }
  // Pruning comes before the append, so the new source is not tested until the next prune.
  UpdateChain();
  _chain->emplace_back(source);
  ++_priority;
}

void ClipInfo::UpdateChain() {
  if (!_chain) return;
  _chain->remove_if([this](const engine::Ref<engine::AudioSource>& ref) {
    const engine::AudioSource* source = ref.Get();
    return source == nullptr || !source->IsPlaying() || source->Clip() != _clip;
  });
}

bool ClipInfo::HasValidChain() {
  UpdateChain();
  return _chain && !_chain->empty();
}

void ClipInfo::Finalized() {
  // Unloading needs the pointer, so it must precede the reset.
  if (_clip) _clip->UnloadAudioData();
  _clip.reset();
  _priority = 0;
  _chain.reset();
}

}  // namespace Velmorant::Core::Audio
