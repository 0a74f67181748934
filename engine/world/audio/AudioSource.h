#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/world/audio/AudioClip.h"

namespace engine {

// How a 3-D source fades with distance.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

constexpr std::array<AudioRolloffMode, 3> EnumValues(AudioRolloffMode) {
  return {AudioRolloffMode::Logarithmic, AudioRolloffMode::Linear, AudioRolloffMode::Custom};
}

// Plays a clip without making a sound: it keeps the play position on unscaled time, stops at the
// clip's end unless looping, and records how often it was started. With `playOnAwake` (the
// default) it starts whenever it becomes enabled on an active object with a clip; disabling it
// stops it. Pitch, mute, priority and the 3-D settings are recorded only: a muted source plays on
// as any other, and its place in the world is its object's position.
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

  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { _pitch = pitch; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  // 0 is the most important, 256 the least; kept within that range.
  int32_t Priority() const { return _priority; }
  void SetPriority(int32_t priority);
  // 0 is 2-D, 1 fully 3-D; kept within that range.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float spatialBlend);
  float DopplerLevel() const { return _dopplerLevel; }
  void SetDopplerLevel(float dopplerLevel) { _dopplerLevel = dopplerLevel; }
  // Degrees.
  float Spread() const { return _spread; }
  void SetSpread(float spread) { _spread = spread; }
  AudioRolloffMode RolloffMode() const { return _rolloffMode; }
  void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float distance) { _minDistance = distance; }
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float distance) { _maxDistance = distance; }

  // Playing and not paused; a delayed play counts as playing from the call on.
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  // The play position in seconds; 0 while a delayed play waits.
  float Time() const { return _time; }
  // Plays started; a delayed play counts when it starts.
  int32_t PlayCount() const { return _playCount; }

  // Starts the clip from its beginning, also when it is playing or paused. A source without a clip,
  // disabled or on an inactive object stays silent (the last with a warning).
  void Play();
  // As Play, but the clip starts on the first frame whose game (scaled) time is at least the time
  // of the call plus `delaySeconds`; zero or less starts at once.
  void PlayDelayed(float delaySeconds);
  void Stop();
  void Pause();
  void UnPause();

  template <class V>
  void VisitFields(V& v) {
    v("clip", _clip);
    v("volume", _volume);
    v("loop", _loop);
    v("playOnAwake", _playOnAwake);
    v("pitch", _pitch);
    v("mute", _mute);
    v("priority", _priority);
    v("spatialBlend", _spatialBlend);
    v("dopplerLevel", _dopplerLevel);
    v("spread", _spread);
    v("rolloffMode", _rolloffMode);
    v("minDistance", _minDistance);
    v("maxDistance", _maxDistance);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // False (and nothing changes) when the source cannot play now.
  bool CanPlay();

  std::shared_ptr<const AudioClip> _clip;
  float _volume = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;
  float _pitch = 1.0f;
  bool _mute = false;
  int32_t _priority = 128;
  float _spatialBlend = 0.0f;
  float _dopplerLevel = 1.0f;
  float _spread = 0.0f;
  AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
  float _minDistance = 1.0f;
  float _maxDistance = 500.0f;
  bool _playing = false;
  bool _paused = false;
  bool _waitingForDelay = false;
  double _startAt = 0.0;  // scaled time a delayed play starts at
  float _time = 0.0f;
  int32_t _playCount = 0;
};

}  // namespace engine
