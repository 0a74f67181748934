/*
 * Runs a clock up to the duration; stopping and reaching the end both finish through End.
 */
#include "packages/timeline/TimelinePlayer.h"

#include "engine/core/Runtime.h"

namespace timeline {

void TimelinePlayer::Play() {
  if (_playing || !IsActiveAndEnabled()) return;
  _time = 0.0f;
  _playing = true;
}

void TimelinePlayer::Stop() {
  _time = 0.0f;
  if (_playing) End();
}

void TimelinePlayer::Update() {
  if (!_playing) return;
  _time += engine::Runtime::Current().GetTime().DeltaTime();
  if (_time < _duration) return;
  _time = _duration;
  End();
}

void TimelinePlayer::End() {
  // Cleared before the raise, because Play() ignores calls while this is set and a handler may
  // play again.
  _playing = false;
  Stopped.Raise(*this);
}

}  // namespace timeline
