/*
 * Simulates playback with three flags and a play position: Play and PlayDelayed set them, Update
 * moves them on by the frame's time, and Stop resets them together. Both ways of starting go
 * through CanPlay, so a refused start leaves the current state alone.
 */
#include "engine/world/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  _clip = std::move(clip);
  // Stopping here is what lets Update read the clip's length without a null check.
  if (!_clip) Stop();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPriority(int32_t priority) {
  _priority = std::clamp(priority, 0, 256);
}

void AudioSource::SetSpatialBlend(float spatialBlend) {
  _spatialBlend = std::clamp(spatialBlend, 0.0f, 1.0f);
}

bool AudioSource::CanPlay() {
  if (!IsActiveAndEnabled()) {
    Runtime::Current().GetLog().Warning("Cannot play the disabled audio source on \"" + Name() + "\"");
    return false;
  }
  return _clip != nullptr;
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  _playing = true;
  _paused = false;
  _waitingForDelay = false;
  _time = 0.0f;
  ++_playCount;
}

void AudioSource::PlayDelayed(float delaySeconds) {
  if (delaySeconds <= 0.0f) {
    Play();
    return;
  }
  if (!CanPlay()) return;
  _playing = true;
  _paused = false;
  _waitingForDelay = true;
  // The start is a fixed moment on the scaled clock, so pausing during the wait does not push it
  // back; after a late UnPause the clip starts at the next Update.
  _startAt = Runtime::Current().GetTime().ScaledTimeExact() + delaySeconds;
  _time = 0.0f;
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
  _waitingForDelay = false;
  _time = 0.0f;
}

void AudioSource::Pause() {
  if (_playing) _paused = true;
}

void AudioSource::UnPause() {
  _paused = false;
}

void AudioSource::OnEnable() {
  if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  if (!IsPlaying()) return;
  if (_waitingForDelay) {
    if (Runtime::Current().GetTime().ScaledTimeExact() < _startAt) return;
    _waitingForDelay = false;
    ++_playCount;
    return;  // starts at position 0 in this frame
  }
  _time += Runtime::Current().GetTime().UnscaledDeltaTime();
  if (_time < _clip->length) return;
  if (_loop && _clip->length > 0.0f) {
    // Keeps the overshoot: a 0.4 s clip at 0.5 s wraps to 0.1 s. A looping clip of zero length
    // stops instead, since fmod by zero gives NaN.
    _time = std::fmod(_time, _clip->length);
  } else {
    Stop();
  }
}

}  // namespace engine
