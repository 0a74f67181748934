#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/RoutineState.h"

namespace engine {

class Component;
class Log;
class Time;

// Runs the routines of every host. Routines resume in the order they were started. A routine ends
// when its body returns, throws (logged at exception level), is stopped, or its host is destroyed or
// goes inactive; the host calls StopHost for the last two.
class RoutineScheduler {
 public:
  RoutineScheduler(Time& time, Log& log) : _time(time), _log(log) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Refused with an error log (empty handle) when the host's object is inactive. Otherwise the first
  // step runs inside the call.
  RoutineHandle Start(Component& host, Routine routine, std::string name, bool startedByName);
  void Stop(const RoutineHandle& handle);
  // Only routines started by name stop by name.
  void StopNamed(Component& host, std::string_view name);
  void StopHost(Component& host);
  void StopEverything();

  // The frame's routine step: frames, seconds and conditions.
  void ResumeFrameWaits();
  void ResumeEndOfFrame();
  // After each physics step.
  void ResumePhysicsWaits();

  // For the waits.
  void Suspend(RoutineState& state, RoutineWaitKind kind, float seconds,
               const std::function<bool()>* condition);
  // Starts `routine` nested under `parent`. False when it already ended, so the parent goes on.
  bool StartNested(RoutineState& parent, Routine routine);
  void AwaitRoutine(RoutineState& waiter, std::shared_ptr<RoutineState> target);

  size_t ActiveCount() const;

 private:
  std::shared_ptr<RoutineState> Create(Component& host, Routine routine, std::string name, bool byName);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void RequestStop(const std::shared_ptr<RoutineState>& state);
  void DetachHost(RoutineState& state);
  // What a routine waits for, kept apart from its record so that a pass reads only these.
  struct Wait {
    RoutineWaitKind kind = RoutineWaitKind::None;  // None while running and once finished
    int64_t stamp = 0;  // frame (physics step, end-of-frame pass) the wait began in
    double until = 0;
    const std::function<bool()>* condition = nullptr;  // lives in the awaiting coroutine's frame
  };

  Wait& WaitOf(const RoutineState& state) { return _waits[state.slot]; }
  void SetWait(RoutineState& state, Wait wait);
  bool IsDue(const Wait& wait) const;
  // Resumes, in start order, the waiting routines for which `due(wait)` holds.
  template <class Predicate>
  void ResumeWhere(Predicate due);
  void Compact();
  int32_t WaitingOn(RoutineWaitKind kind) const { return _waitCounts[static_cast<size_t>(kind)]; }

  Time& _time;
  Log& _log;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  std::vector<Wait> _waits;  // one per routine, same index
  std::array<int32_t, static_cast<size_t>(RoutineWaitKind::Routine) + 1> _waitCounts{};  // by kind
  int64_t _physicsSteps = 0;
  int64_t _endOfFramePasses = 0;  // counted at the start of each pass
  int32_t _passDepth = 0;
  bool _needsCompaction = false;
};

}  // namespace engine
