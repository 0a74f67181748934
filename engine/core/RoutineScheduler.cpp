#include "engine/core/RoutineScheduler.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"

namespace engine {

namespace {

RoutineScheduler& CurrentScheduler() {
  return Runtime::Current().Routines();
}

std::string Describe(const RoutineState& state) {
  std::string text = state.name.empty() ? "routine" : "routine '" + state.name + "'";
  if (state.host != nullptr) text += " on '" + state.host->GetGameObject().Name() + "'";
  return text;
}

}  // namespace

void BasicWait::await_suspend(Routine::Handle awaiting) const {
  CurrentScheduler().Suspend(*awaiting.promise().state, _kind, _seconds, _condition);
}

bool Routine::NestedAwaiter::await_suspend(Handle awaiting) {
  return CurrentScheduler().StartNested(*awaiting.promise().state, std::move(routine));
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle awaiting) {
  CurrentScheduler().AwaitRoutine(*awaiting.promise().state, target);
}

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

std::shared_ptr<RoutineState> RoutineScheduler::Create(Component& host, Routine routine, std::string name,
                                                       bool byName) {
  auto state = std::make_shared<RoutineState>();
  state->host = &host;
  state->name = std::move(name);
  state->startedByName = byName;
  state->coroutine = routine.Release();
  state->coroutine.promise().state = state.get();
  ++host._routineCount;
  state->slot = _routines.size();
  _routines.push_back(state);
  _waits.emplace_back();
  return state;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::string name,
                                      bool startedByName) {
  if (!host.GetGameObject().ActiveInHierarchy()) {
    _log.Error("Cannot start " + std::string(name.empty() ? "a routine" : "routine '" + name + "'") +
               " on '" + host.GetGameObject().Name() + "': the object is inactive");
    return {};
  }
  auto state = Create(host, std::move(routine), std::move(name), startedByName);
  Resume(state);
  return RoutineHandle(state);
}

bool RoutineScheduler::StartNested(RoutineState& parent, Routine routine) {
  if (parent.host == nullptr) return true;  // stopped: it ends at this wait
  auto child = Create(*parent.host, std::move(routine), parent.name, false);
  Resume(child);
  if (child->finished) return false;
  parent.nested = child;
  AwaitRoutine(parent, child);
  return true;
}

void RoutineScheduler::AwaitRoutine(RoutineState& waiter, std::shared_ptr<RoutineState> target) {
  SetWait(waiter, {RoutineWaitKind::Routine, 0, 0, nullptr});
  target->waiters.push_back(waiter.weak_from_this());
  waiter.awaited = std::move(target);
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWaitKind kind, float seconds,
                               const std::function<bool()>* condition) {
  Wait wait{kind, 0, 0, condition};
  switch (kind) {
    case RoutineWaitKind::PhysicsStep:
      wait.stamp = _physicsSteps;
      break;
    case RoutineWaitKind::EndOfFrame:
      wait.stamp = _endOfFramePasses;
      break;
    default:
      wait.stamp = _time.FrameCount();
      break;
  }
  switch (kind) {
    case RoutineWaitKind::ScaledSeconds:
      wait.until = _time.ScaledTimeExact() + seconds;
      break;
    case RoutineWaitKind::UnscaledSeconds:
      wait.until = _time.UnscaledTimeExact() + seconds;
      break;
    case RoutineWaitKind::RealSeconds:
      wait.until = _time.RealTimeExact() + seconds;
      break;
    default:
      break;
  }
  SetWait(state, wait);
}

void RoutineScheduler::SetWait(RoutineState& state, Wait wait) {
  Wait& slot = WaitOf(state);
  --_waitCounts[static_cast<size_t>(slot.kind)];
  ++_waitCounts[static_cast<size_t>(wait.kind)];
  slot = wait;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  SetWait(*state, {});
  state->awaited.reset();
  state->nested.reset();
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  if (state->coroutine.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  state->finished = true;
  SetWait(*state, {});
  _needsCompaction = true;
  if (std::exception_ptr error = state->coroutine.promise().exception) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      _log.Exception(e.what(), Describe(*state));
    } catch (...) {
      _log.Exception("unknown exception", Describe(*state));
    }
  }
  if (state->nested) RequestStop(state->nested);
  state->nested.reset();
  state->awaited.reset();
  state->coroutine.destroy();
  state->coroutine = {};
  DetachHost(*state);
  for (const auto& link : std::exchange(state->waiters, {})) {
    auto waiter = link.lock();
    if (waiter && !waiter->finished && !waiter->stopRequested && waiter->awaited == state) Resume(waiter);
  }
  if (_passDepth == 0) Compact();
}

void RoutineScheduler::RequestStop(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  state->stopRequested = true;
  // A routine that is executing right now (it stopped itself, or its host) ends when it next waits.
  if (!state->running) Finish(state);
}

void RoutineScheduler::DetachHost(RoutineState& state) {
  if (state.host == nullptr) return;
  --state.host->_routineCount;
  state.host = nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle._state.lock()) RequestStop(state);
}

void RoutineScheduler::StopNamed(Component& host, std::string_view name) {
  if (host._routineCount == 0) return;
  std::vector<std::shared_ptr<RoutineState>> matches;
  for (const auto& state : _routines) {
    if (state->host == &host && state->startedByName && state->name == name && !state->finished) {
      matches.push_back(state);
    }
  }
  for (const auto& state : matches) RequestStop(state);
}

void RoutineScheduler::StopHost(Component& host) {
  if (host._routineCount == 0) return;
  std::vector<std::shared_ptr<RoutineState>> matches;
  for (const auto& state : _routines) {
    if (state->host == &host && !state->finished) {
      state->stopRequested = true;  // so that none of them resumes another while they end
      DetachHost(*state);
      matches.push_back(state);
    }
  }
  for (const auto& state : matches) RequestStop(state);
}

void RoutineScheduler::StopEverything() {
  auto all = _routines;
  for (const auto& state : all) state->stopRequested = true;
  for (const auto& state : all) {
    state->running = false;
    Finish(state);
  }
  _routines.clear();
  _waits.clear();
  _waitCounts = {};
}

bool RoutineScheduler::IsDue(const Wait& wait) const {
  const bool laterFrame = _time.FrameCount() > wait.stamp;
  switch (wait.kind) {
    case RoutineWaitKind::NextFrame:
      return laterFrame;
    case RoutineWaitKind::ScaledSeconds:
      return laterFrame && _time.ScaledTimeExact() >= wait.until;
    case RoutineWaitKind::UnscaledSeconds:
      return laterFrame && _time.UnscaledTimeExact() >= wait.until;
    case RoutineWaitKind::RealSeconds:
      return laterFrame && _time.RealTimeExact() >= wait.until;
    case RoutineWaitKind::Condition:
      return laterFrame && (*wait.condition)();
    default:
      return false;
  }
}

template <class Predicate>
void RoutineScheduler::ResumeWhere(Predicate due) {
  ++_passDepth;
  // Indexed, so that routines started during the pass are looked at too (they are not due yet).
  // Only the waits are read; a routine's record, and its reference count, only when it resumes.
  for (size_t i = 0; i < _waits.size(); ++i) {
    if (_waits[i].kind == RoutineWaitKind::None) continue;
    bool resume = false;
    try {
      resume = due(_waits[i]);
    } catch (const std::exception& error) {
      const std::shared_ptr<RoutineState> state = _routines[i];
      _log.Exception(error.what(), Describe(*state));
      RequestStop(state);
      continue;
    }
    if (!resume) continue;
    const std::shared_ptr<RoutineState> state = _routines[i];
    if (!state->finished && !state->running) Resume(state);
  }
  --_passDepth;
  if (_passDepth == 0) Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
  if (WaitingOn(RoutineWaitKind::NextFrame) + WaitingOn(RoutineWaitKind::ScaledSeconds) +
          WaitingOn(RoutineWaitKind::UnscaledSeconds) + WaitingOn(RoutineWaitKind::RealSeconds) +
          WaitingOn(RoutineWaitKind::Condition) ==
      0)
    return;
  ResumeWhere([this](const Wait& wait) { return IsDue(wait); });
}

void RoutineScheduler::ResumeEndOfFrame() {
  // A wait for the end of the frame begun during this pass (a routine waiting again, or one started
  // from an end-of-frame routine) resumes at the end of the next frame.
  const int64_t pass = ++_endOfFramePasses;
  if (WaitingOn(RoutineWaitKind::EndOfFrame) == 0) return;
  ResumeWhere(
      [pass](const Wait& wait) { return wait.kind == RoutineWaitKind::EndOfFrame && wait.stamp < pass; });
}

void RoutineScheduler::ResumePhysicsWaits() {
  const int64_t step = ++_physicsSteps;
  if (WaitingOn(RoutineWaitKind::PhysicsStep) == 0) return;
  ResumeWhere(
      [step](const Wait& wait) { return wait.kind == RoutineWaitKind::PhysicsStep && wait.stamp < step; });
}

void RoutineScheduler::Compact() {
  if (!_needsCompaction) return;
  _needsCompaction = false;
  size_t kept = 0;
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i]->finished) continue;
    _routines[kept] = std::move(_routines[i]);
    _waits[kept] = _waits[i];
    _routines[kept]->slot = kept;
    ++kept;
  }
  _routines.resize(kept);
  _waits.resize(kept);
}

size_t RoutineScheduler::ActiveCount() const {
  size_t count = 0;
  for (const auto& state : _routines) count += state->finished ? 0 : 1;
  return count;
}

}  // namespace engine
