#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

// An effect the headless engine does not draw: it records whether it plays and how often it was
// started. With `playOnAwake` (the default) it plays each time its object becomes active, which is
// how pooled effects replay; going inactive stops it.
class ParticleSystem : public Component {
 public:
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

  bool IsPlaying() const { return _playing; }
  int32_t PlayCount() const { return _playCount; }

  // Starts this system and, with `withChildren`, those of active descendants. Nothing on an
  // inactive object.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Rewinds this system and, with `withChildren`, every descendant to time 0, inactive ones too.
  void Restart(bool withChildren = true);
  int32_t RestartCount() const { return _restartCount; }
  // Seconds played since the last start or restart; the headless engine never advances it.
  float Time() const { return _time; }

  template <class V>
  void VisitFields(V& v) {
    v("playOnAwake", _playOnAwake);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayThis();

  bool _playOnAwake = true;
  bool _playing = false;
  int32_t _playCount = 0;
  int32_t _restartCount = 0;
  float _time = 0;
};

}  // namespace engine
