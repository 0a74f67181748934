#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace Kestrolane::Utils {

// Positional sounds by clip name, played on audio sources from the object pool "Sfx3D". The first
// instance registers its clips and stays across scene loads; only its clips play.
class ZRSoundFX : public engine::Behaviour {
 public:
  // Plays the clip at the position; the source goes back to its pool when the clip has played.
  static void Play(const std::string& clipName, engine::Vector3 position, float volume = 1.0f);

  // Editor field.
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;

  template <class V>
  void VisitFields(V& v) {
    v("clips", clips);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Register(const std::shared_ptr<const engine::AudioClip>& clip);
  std::shared_ptr<const engine::AudioClip> Find(const std::string& clipName) const;
  static engine::Routine ReturnAfter(engine::Ref<engine::AudioSource> source, float seconds);

  std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> _clipMap;
};

}  // namespace Kestrolane::Utils
