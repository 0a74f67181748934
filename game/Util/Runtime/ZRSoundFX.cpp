/*
 * Keeps one shared sound player per runtime and plays clips through it on pooled audio sources.
 * The first instance to awake claims the shared slot and fills its name map, which Play reads
 * through that slot. Play borrows a source, and a routine on the shared instance later hands it
 * back.
 */
#include "game/Util/Runtime/ZRSoundFX.h"

#include <algorithm>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace Kestrolane::Utils {

namespace {

struct SoundStatics {
  engine::Ref<ZRSoundFX> api;
};

SoundStatics& Sounds() {
  return engine::Runtime::Current().Statics<SoundStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

}  // namespace

void ZRSoundFX::Awake() {
  // A later instance stops here with an empty map, so its clips stay unregistered and its object
  // is not kept across loads.
  if (Sounds().api) return;
  Sounds().api = engine::Ref<ZRSoundFX>(this);
  for (const auto& clip : clips) Register(clip);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

void ZRSoundFX::OnDestroy() {
  std::erase_if(_clipMap, [this](const auto& entry) {
    return std::find(clips.begin(), clips.end(), entry.second) != clips.end();
  });
  // The check keeps a duplicate's destruction from emptying the slot that the first instance
  // holds.
  if (Sounds().api.Get() == this) Sounds().api.Reset();
}

void ZRSoundFX::Register(const std::shared_ptr<const engine::AudioClip>& clip) {
  if (!clip) return;
  // emplace leaves an existing entry alone, so of two clips with one name the first stays and the
  // second is just logged.
  if (!_clipMap.emplace(clip->name, clip).second) GetLog().Warning("ClipName " + clip->name + " existed!");
}

std::shared_ptr<const engine::AudioClip> ZRSoundFX::Find(const std::string& clipName) const {
  const auto found = _clipMap.find(clipName);
  return found != _clipMap.end() ? found->second : nullptr;
}

void ZRSoundFX::Play(const std::string& clipName, engine::Vector3 position, float volume) {
  engine::AudioSource* source = vn::corelib::KPool::Get<engine::AudioSource>("Sfx3D");
  if (source == nullptr) {
    GetLog().Warning("Sfx source not found in pool");
    return;
  }
  ZRSoundFX* api = Sounds().api.Get();
  const std::shared_ptr<const engine::AudioClip> clip = api != nullptr ? api->Find(clipName) : nullptr;
  // A missing shared instance also ends here, so api is non-null below. The source is already
  // borrowed and must go back before leaving.
  if (clip == nullptr) {
    GetLog().Warning("Clip not found <" + clipName + ">");
    vn::corelib::KPool::Return(source);
    return;
  }
  source->GetTransform().SetPosition(position);
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
  const float timeScale = engine::Runtime::Current().GetTime().TimeScale();
  api->StartRoutine(
      ReturnAfter(engine::Ref<engine::AudioSource>(source), std::max(0.01f, clip->length * timeScale)));
}

engine::Routine ZRSoundFX::ReturnAfter(engine::Ref<engine::AudioSource> source, float seconds) {
  co_await engine::WaitForUnscaledSeconds(seconds);
  // The source may be destroyed during the wait, so the handle is resolved again afterwards.
  engine::AudioSource* played = source.Get();
  if (played == nullptr) co_return;
  played->Stop();
  played->SetClip(nullptr);
  vn::corelib::KPool::Return(played);
}

}  // namespace Kestrolane::Utils
