#pragma once

#include <array>
#include <cstddef>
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

  static constexpr uint32_t kNotInHeap = UINT32_MAX;

  // What a routine waits for, kept apart from its record so that a pass reads only these.
  struct Wait {
    RoutineWaitKind kind = RoutineWaitKind::None;  // None while running and once finished
    int64_t stamp = 0;  // frame (physics step, end-of-frame pass) the wait began in
    double until = 0;
    const std::function<bool()>* condition = nullptr;  // lives in the awaiting coroutine's frame
    uint32_t heapIndex = kNotInHeap;                   // its place in the heap of its clock
    uint8_t listedIn = 0;                              // bits of the pass lists that hold its slot
  };

  // Waits on seconds, per clock, ordered by due time: a pass reads only those that are due.
  struct Due {
    double until;
    size_t slot;
  };
  enum Clock : uint8_t { kScaled, kUnscaled, kReal, kClocks };

  // Waits on frames, conditions, the end of the frame and the physics step: each pass reads the
  // slots listed for it. A slot is listed once while its bit is set; an entry whose wait has moved
  // on is dropped when the pass reads it.
  enum List : uint8_t { kFrameList, kEndOfFrameList, kPhysicsList, kLists };

  Wait& WaitOf(const RoutineState& state) { return _waits[state.slot]; }
  void SetWait(RoutineState& state, Wait wait);
  static int ClockOf(RoutineWaitKind kind);
  static int ListOf(RoutineWaitKind kind);
  double Now(int clock) const;

  void HeapPush(int clock, size_t slot);
  void HeapRemove(int clock, uint32_t index);
  void HeapMove(int clock, uint32_t index, Due due);  // places `due` at `index`, updating its wait
  void SiftUp(int clock, uint32_t index);
  void SiftDown(int clock, uint32_t index);

  // Moves the seconds waits due by now from the heaps to _dueSlots: those after the slot `after`
  // that began before this frame. The rest go to _notYet, back to the heaps after the pass.
  void TakeDueSeconds(int64_t frame, size_t after);

  // Resumes, in start order, the listed waiting routines for which `due(wait)` holds and, in the
  // frame's pass, the waits on seconds that are due.
  template <class Predicate>
  void ResumeListed(int list, bool withSeconds, Predicate due);
  void ResumeIfWaiting(size_t slot);
  void Compact();
  int32_t WaitingOn(RoutineWaitKind kind) const { return _waitCounts[static_cast<size_t>(kind)]; }

  Time& _time;
  Log& _log;
  std::vector<std::shared_ptr<RoutineState>> _routines;
  std::vector<Wait> _waits;  // one per routine, same index
  std::array<std::vector<Due>, kClocks> _heaps;
  std::array<std::vector<size_t>, kLists> _lists;
  std::vector<size_t> _listScratch;  // the list a pass reads, while the hooks it resumes fill the next
  std::vector<size_t> _dueSlots;     // a min-heap of slots: the due waits on seconds of the pass
  std::vector<Due> _notYet;
  std::array<int32_t, static_cast<size_t>(RoutineWaitKind::Routine) + 1> _waitCounts{};  // by kind
  int64_t _physicsSteps = 0;
  int64_t _endOfFramePasses = 0;  // counted at the start of each pass
  int32_t _passDepth = 0;
  bool _needsCompaction = false;
};

}  // namespace engine
