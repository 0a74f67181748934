#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/world/audio/AudioClip.h"

namespace engine {

// Plays a clip without making a sound: it keeps the play position on unscaled time, stops at the
// clip's end unless looping, and records how often it was started. With `playOnAwake` (the
// default) it starts whenever it becomes enabled on an active object with a clip; disabling it
// stops it.
class AudioSource : public Behaviour {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  // Clearing the clip stops the source.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

  // Playing and not paused.
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  // The play position in seconds.
  float Time() const { return _time; }
  int32_t PlayCount() const { return _playCount; }

  // Starts the clip from its beginning, also when it is playing or paused. A source without a clip,
  // disabled or on an inactive object stays silent (the last with a warning).
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  template <class V>
  void VisitFields(V& v) {
    v("clip", _clip);
    v("volume", _volume);
    v("loop", _loop);
    v("playOnAwake", _playOnAwake);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;
  bool _playing = false;
  bool _paused = false;
  float _time = 0.0f;
  int32_t _playCount = 0;
};

}  // namespace engine
