#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace timeline {

// Plays a timed animation of Duration() seconds of scaled time, in the per-frame step. It plays
// from the start each time its object activates (or it is enabled), and raises Stopped when it
// reaches the end, when Stop() is called while it plays, and when its object goes inactive while it
// plays: a Stopped handler can find the object inactive.
class TimelinePlayer : public engine::Behaviour {
 public:
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }

  // From the start when stopped; a playing timeline goes on from where it is. Ignored while the
  // component is not active and enabled.
  void Play();
  // Back to the start; raises Stopped when it was playing.
  void Stop();

  bool IsPlaying() const { return _playing; }
  float Time() const { return _time; }

  template <class V>
  void VisitFields(V& v) {
    v("duration", _duration);
  }

  // With the player itself. A handler may Play() again.
  engine::Event<TimelinePlayer&> Stopped;

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  void End();

  float _duration = 1.0f;
  float _time = 0.0f;
  bool _playing = false;
};

}  // namespace timeline
