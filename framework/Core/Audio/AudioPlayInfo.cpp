/*
 * Remembers the source, clip and end time of one play, so that a source since given another clip
 * is neither reported as playing nor stopped on behalf of the old record.
 */
#include "framework/Core/Audio/AudioPlayInfo.h"

#include <limits>

#include "engine/core/Runtime.h"

namespace Velmorant::Core::Audio {

namespace {

float GameTime() {
  return engine::Runtime::Current().GetTime().TimeSinceStart();
}

}  // namespace

AudioPlayInfo::AudioPlayInfo(engine::AudioSource& source, float delay)
    : _source(&source), _clip(source.Clip()) {
  if (source.Loop()) {
    _finishAt = std::numeric_limits<float>::max();
  } else {
    // A 2-second clip constructed at game time 10 with delay 0.5 finishes at 12.5.
    _finishAt = GameTime() + (_clip ? _clip->length : 0.0f) + delay;
  }
}

bool AudioPlayInfo::IsPlaying() const {
  const engine::AudioSource* source = _source.Get();
  if (source == nullptr || !_clip) return false;
  return source->Clip() == _clip && source->IsPlaying() && GameTime() <= _finishAt;
}

void AudioPlayInfo::Stop() const {
  if (!IsPlaying()) return;
  engine::AudioSource* source = _source.Get();
  source->Stop();
  source->SetClip(nullptr);
}

}  // namespace Velmorant::Core::Audio
