#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace Velmorant::Core::Audio {

// One cached clip: its resource path, how often it was started (its priority in the cache) and
// the chain of sources that were started with it.
class ClipInfo {
 public:
  ClipInfo(std::string path, std::shared_ptr<const engine::AudioClip> clip);

  const std::string& Path() const { return _path; }
  const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }
  uint32_t Priority() const { return _priority; }

  // Prunes the chain, appends the source and counts one start. Logged and ignored for a missing
  // source or a finalised chain.
  void Chain(engine::AudioSource* source);
  // Drops every source that is gone, not playing, or playing another clip.
  void UpdateChain();
  // Prunes, then true when a source is left.
  bool HasValidChain();
  // Unloads the clip's audio data, drops the clip and the chain and resets the priority.
  void Finalized();

 private:
  std::string _path;
  std::shared_ptr<const engine::AudioClip> _clip;
  uint32_t _priority = 0;
  std::optional<std::list<engine::Ref<engine::AudioSource>>> _chain;  // none once finalised
};

}  // namespace Velmorant::Core::Audio
