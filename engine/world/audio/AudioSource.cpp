#include "engine/world/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  _clip = std::move(clip);
  if (!_clip) Stop();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Runtime::Current().GetLog().Warning("Cannot play the disabled audio source on \"" + Name() + "\"");
    return;
  }
  if (!_clip) return;
  _playing = true;
  _paused = false;
  _time = 0.0f;
  ++_playCount;
}

void AudioSource::Stop() {
  _playing = false;
  _paused = false;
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
  _time += Runtime::Current().GetTime().UnscaledDeltaTime();
  if (_time < _clip->length) return;
  if (_loop && _clip->length > 0.0f) {
    _time = std::fmod(_time, _clip->length);
  } else {
    Stop();
  }
}

}  // namespace engine
