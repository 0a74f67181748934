#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace Kestrolane {

// A few audio sources made from a template at start, for one-shot clips. A source is free while it
// is not playing; sources stay active after they played.
class AudioSourcePool : public engine::Behaviour {
 public:
  // Plays the clip once at `volume` on a free source; with none free, a warning and no sound.
  void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume);
  // The first listed source that is not playing, or null.
  engine::AudioSource* GetAvailableAudioSource() const;
  const std::vector<engine::Ref<engine::AudioSource>>& GetAvailableAudioSources() const {
    return availableAudioSources;
  }

  // Editor fields.
  std::shared_ptr<const engine::Template> audioSourcePrefab;
  int32_t poolSize = 5;

  std::vector<engine::Ref<engine::AudioSource>> availableAudioSources;

  template <class V>
  void VisitFields(V& v) {
    v("audioSourcePrefab", audioSourcePrefab);
    v("poolSize", poolSize);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane
