#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CoreLib/Runtime/Core/KApi.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace vn::corelib {

// The persistent sound-effect player: clips by name, played on a ring of `maxSFX` audio sources
// ("SFX_1" ... under the player's object), so at most that many effects sound at once and a new one
// takes the source that started longest ago. The first instance is the player and is kept across
// scene loads; it registers the commands "PlaySFX" ("id": clip name) and "AddSFX" ("clip": one
// clip, or "clips": a list) with KApi. A later instance stays inert.
class KSoundFX : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Plays the named clip on the live player; without one nothing plays.
  static void Play(const std::string& clipName, float volume = 1);
  // Stops every source of the live player that holds a clip and clears it.
  static void Stop();

  // Editor fields, read at creation.
  void SetMaxSFX(int32_t count) { _maxSFX = count; }
  void SetClips(std::vector<Clip> clips) { _clips = std::move(clips); }

  template <class V>
  void VisitFields(V& v) {
    v("maxSFX", _maxSFX);
    v("clips", _clips);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Init();
  void InternalPlay(const std::string& clipName, float volume);
  void InternalStop();
  void InternalAdd(const Clip& clip, const std::string& clipName);
  void InternalAdd(const std::vector<Clip>& clips);
  void InternalRemove(const Clip& clip);
  void InternalRemove(const std::vector<Clip>& clips);
  std::any PlaySFXApi(const KApi::Arguments& data);
  std::any AddSFXApi(const KApi::Arguments& data);

  static engine::Ref<KSoundFX>& Api();

  int32_t _maxSFX = 5;
  std::vector<Clip> _clips;
  std::vector<engine::Ref<engine::AudioSource>> _audioPool;
  std::unordered_map<std::string, Clip> _clipMap;
  int32_t _playingIdx = -1;
};

}  // namespace vn::corelib
