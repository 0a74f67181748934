#pragma once

#include <functional>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/RoutineState.h"

namespace engine {

// The waits a routine co_awaits. Each is a value that may be kept and awaited again: the due time
// is taken when the wait begins. Unless noted, a wait resumes at the frame's routine step and
// never in the frame it began in.
class BasicWait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}

 protected:
  BasicWait(RoutineWaitKind kind, float seconds) : _kind(kind), _seconds(seconds) {}
  const std::function<bool()>* _condition = nullptr;

 private:
  RoutineWaitKind _kind;
  float _seconds;
};

// The next frame.
struct WaitForNextFrame : BasicWait {
  WaitForNextFrame() : BasicWait(RoutineWaitKind::NextFrame, 0) {}
};

// The first frame whose scaled time is at least the time of the wait plus `seconds`; zero or less
// means the next frame.
struct WaitForSeconds : BasicWait {
  explicit WaitForSeconds(float seconds) : BasicWait(RoutineWaitKind::ScaledSeconds, seconds) {}
};

// As WaitForSeconds on the unscaled clock.
struct WaitForUnscaledSeconds : BasicWait {
  explicit WaitForUnscaledSeconds(float seconds) : BasicWait(RoutineWaitKind::UnscaledSeconds, seconds) {}
};

// As WaitForSeconds on the real-time clock.
struct WaitForSecondsRealtime : BasicWait {
  explicit WaitForSecondsRealtime(float seconds) : BasicWait(RoutineWaitKind::RealSeconds, seconds) {}
};

// The end of the current frame, after every other step but the deferred destructions.
struct WaitForEndOfFrame : BasicWait {
  WaitForEndOfFrame() : BasicWait(RoutineWaitKind::EndOfFrame, 0) {}
};

// The end of the next physics step.
struct WaitForPhysicsStep : BasicWait {
  WaitForPhysicsStep() : BasicWait(RoutineWaitKind::PhysicsStep, 0) {}
};

// The first frame after the wait in which the condition holds; checked once per frame.
class WaitUntil : public BasicWait {
 public:
  explicit WaitUntil(std::function<bool()> condition)
      : BasicWait(RoutineWaitKind::Condition, 0), _predicate(std::move(condition)) {
    _condition = &_predicate;
  }
  WaitUntil(const WaitUntil& other) : WaitUntil(other._predicate) {}
  WaitUntil& operator=(const WaitUntil&) = delete;

 private:
  std::function<bool()> _predicate;
};

}  // namespace engine
