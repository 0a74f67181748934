#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace vn::corelib {

// Background music on two audio sources ("music-1", "music-2" under the player's object unless
// given), cross-fading from the current piece to a new one over `transitionTime` seconds of
// scaled time: each frame every volume moves the fraction t = elapsed / transitionTime of its
// remaining way, and at t = 1 the old source's clip is cleared. The fading and rising roles
// alternate between the sources; a new piece during a fade starts from the volumes reached.
class KMusicPlayer : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  // Cross-fades to `clip` (looped). The current clip again does nothing; an empty clip logs
  // "Something wrong? clip is null????".
  void Play(const Clip& clip);
  // Restarts the current source from its beginning.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  // Stops everything, silences both sources and forgets the current piece.
  void ClearAndStop();

  // Editor fields, read at creation.
  void SetTransitionTime(float seconds) { _transitionTime = seconds; }
  void SetSources(std::vector<engine::Ref<engine::AudioSource>> sources) { _sources = std::move(sources); }
  const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return _sources; }

  template <class V>
  void VisitFields(V& v) {
    v("transitionTime", _transitionTime);
    v("sources", _sources);
  }

 protected:
  void Awake() override { Init(); }

 private:
  void Init();
  engine::AudioSource* Current() const;
  engine::Routine CrossFade();

  float _transitionTime = 0;
  std::vector<engine::Ref<engine::AudioSource>> _sources;
  int32_t _playingIndex = 0;
  Clip _clip;
};

}  // namespace vn::corelib
