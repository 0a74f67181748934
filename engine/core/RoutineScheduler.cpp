/*
 * Drives coroutines: resumes a routine when what it waits for has come and tears it down when it
 * ends. _routines and _waits are parallel vectors indexed by slot, in start order. SetWait files a
 * new wait: timed ones in a min-heap per clock, frame, end-of-frame and physics ones in a list,
 * while a wait for another routine is ended by that routine's Finish. A pass, ResumeListed, merges
 * due heap slots with listed slots and resumes them in slot order. Finished records keep their
 * slots until Compact, which must not run during a pass.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <cstdint>
#include <functional>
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

// Leaves out the host once the routine is detached from it.
std::string Describe(const RoutineState& state) {
  std::string text = state.name.empty() ? "routine" : "routine '" + state.name + "'";
  if (state.host != nullptr) text += " on '" + state.host->GetGameObject().Name() + "'";
  return text;
}

}  // namespace

void BasicWait::await_suspend(Routine::Handle awaiting) const {
  CurrentScheduler().Suspend(*awaiting.promise().state, _kind, _seconds, _condition);
}

// Returning false lets the awaiting coroutine go on at once, because the nested one already ran to
// its end inside StartNested.
bool Routine::NestedAwaiter::await_suspend(Handle awaiting) {
  return CurrentScheduler().StartNested(*awaiting.promise().state, std::move(routine));
}

void RoutineHandle::Awaiter::await_suspend(Routine::Handle awaiting) {
  CurrentScheduler().AwaitRoutine(*awaiting.promise().state, target);
}

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

// Appends to both vectors, which must grow together since one slot indexes both. The routine does
// not run yet; the caller follows up with Resume.
std::shared_ptr<RoutineState> RoutineScheduler::Create(Component& host, Routine routine, std::string name,
                                                       bool byName) {
  auto state = std::make_shared<RoutineState>();
  state->host = &host;
  state->name = std::move(name);
  state->startedByName = byName;
  state->coroutine = routine.Release();
  // Awaiters are handed just the coroutine handle and find the state through this pointer.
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
    // The refused routine is destroyed with the parameter, without having run a step.
    return {};
  }
  auto state = Create(host, std::move(routine), std::move(name), startedByName);
  // The first step may already end the routine, in which case the returned handle reports that it
  // is not running.
  Resume(state);
  return RoutineHandle(state);
}

bool RoutineScheduler::StartNested(RoutineState& parent, Routine routine) {
  if (parent.host == nullptr) return true;  // stopped: it ends at this wait
  // The child takes the parent's name but is not marked as started by name: StopNamed finds the
  // parent, whose end then stops the child.
  auto child = Create(*parent.host, std::move(routine), parent.name, false);
  Resume(child);
  if (child->finished) return false;
  // Links both ways: through `nested` the end of the parent stops the child, and through the wait
  // below the end of the child resumes the parent.
  parent.nested = child;
  AwaitRoutine(parent, child);
  return true;
}

// The waiter holds its target strongly and the target holds the waiter weakly, so the two records
// do not keep each other alive. This kind of wait is in no heap or list.
void RoutineScheduler::AwaitRoutine(RoutineState& waiter, std::shared_ptr<RoutineState> target) {
  SetWait(waiter, {RoutineWaitKind::Routine, 0, 0, nullptr});
  target->waiters.push_back(waiter.weak_from_this());
  waiter.awaited = std::move(target);
}

void RoutineScheduler::Suspend(RoutineState& state, RoutineWaitKind kind, float seconds,
                               const std::function<bool()>* condition) {
  // The condition is kept as a bare pointer, so the function must live as long as the wait.
  Wait wait{kind, 0, 0, condition};
  // The stamp tells when the wait began, and passes resume just the waits with a smaller one. A
  // wait of zero seconds begun in frame 10 is thus resumed in frame 11 at the earliest.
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
  // The counts per kind let a pass return early when nobody waits for it.
  --_waitCounts[static_cast<size_t>(slot.kind)];
  ++_waitCounts[static_cast<size_t>(wait.kind)];
  // Must come before the slot is overwritten, since the old kind and heap index are needed to find
  // the entry.
  if (slot.heapIndex != kNotInHeap) HeapRemove(ClockOf(slot.kind), slot.heapIndex);
  // A list entry is not removed when its wait changes; the pass drops it later. Carrying the bits
  // over records that the slot is still listed, so it is not listed twice.
  wait.listedIn = slot.listedIn;
  slot = wait;
  if (const int clock = ClockOf(wait.kind); clock >= 0) {
    HeapPush(clock, state.slot);
  } else if (const int list = ListOf(wait.kind); list >= 0 && (slot.listedIn & (1u << list)) == 0) {
    slot.listedIn |= static_cast<uint8_t>(1u << list);
    _lists[list].push_back(state.slot);
  }
}

int RoutineScheduler::ClockOf(RoutineWaitKind kind) {
  switch (kind) {
    case RoutineWaitKind::ScaledSeconds:
      return kScaled;
    case RoutineWaitKind::UnscaledSeconds:
      return kUnscaled;
    case RoutineWaitKind::RealSeconds:
      return kReal;
    default:
      return -1;
  }
}

// Conditions share the frame list with next-frame waits because both are looked at once per frame.
// Timed waits and waits for a routine give -1.
int RoutineScheduler::ListOf(RoutineWaitKind kind) {
  switch (kind) {
    case RoutineWaitKind::NextFrame:
    case RoutineWaitKind::Condition:
      return kFrameList;
    case RoutineWaitKind::EndOfFrame:
      return kEndOfFrameList;
    case RoutineWaitKind::PhysicsStep:
      return kPhysicsList;
    default:
      return -1;
  }
}

double RoutineScheduler::Now(int clock) const {
  switch (clock) {
    case kScaled:
      return _time.ScaledTimeExact();
    case kUnscaled:
      return _time.UnscaledTimeExact();
    default:
      return _time.RealTimeExact();
  }
}

// The heaps are binary min-heaps on the due time; each wait knows its place, so that a wait that
// ends early (its routine is stopped) leaves its heap at once.
void RoutineScheduler::HeapMove(int clock, uint32_t index, Due due) {
  _heaps[clock][index] = due;
  _waits[due.slot].heapIndex = index;
}

void RoutineScheduler::HeapPush(int clock, size_t slot) {
  std::vector<Due>& heap = _heaps[clock];
  heap.push_back({_waits[slot].until, slot});
  const auto index = static_cast<uint32_t>(heap.size() - 1);
  _waits[slot].heapIndex = index;
  SiftUp(clock, index);
}

void RoutineScheduler::HeapRemove(int clock, uint32_t index) {
  std::vector<Due>& heap = _heaps[clock];
  _waits[heap[index].slot].heapIndex = kNotInHeap;
  const Due last = heap.back();
  heap.pop_back();
  // The removed entry was the last one, so there is no gap to fill.
  if (index == heap.size()) return;
  HeapMove(clock, index, last);
  // The last entry may come from another branch and be smaller than its new parent. In the heap 1,
  // 10, 2, 11, 12, 3, removing 11 puts 3 below 10, so it has to move up; in other cases it has to
  // move down.
  SiftUp(clock, index);
  SiftDown(clock, _waits[last.slot].heapIndex);
}

// Shifts later parents down and writes the moving entry once, at its final place. Entries with
// equal times are not swapped.
void RoutineScheduler::SiftUp(int clock, uint32_t index) {
  std::vector<Due>& heap = _heaps[clock];
  const Due moving = heap[index];
  while (index > 0) {
    const uint32_t parent = (index - 1) / 2;
    if (heap[parent].until <= moving.until) break;
    HeapMove(clock, index, heap[parent]);
    index = parent;
  }
  HeapMove(clock, index, moving);
}

void RoutineScheduler::SiftDown(int clock, uint32_t index) {
  std::vector<Due>& heap = _heaps[clock];
  const auto size = static_cast<uint32_t>(heap.size());
  const Due moving = heap[index];
  for (;;) {
    uint32_t child = 2 * index + 1;
    if (child >= size) break;
    // Takes the earlier of the two children; moving the other one up would put it above a smaller
    // time.
    if (child + 1 < size && heap[child + 1].until < heap[child].until) ++child;
    if (moving.until <= heap[child].until) break;
    HeapMove(clock, index, heap[child]);
    index = child;
  }
  HeapMove(clock, index, moving);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  // The old wait and links are cleared before resume(), because the coroutine sets its next ones
  // from inside that call and clearing afterwards would wipe them.
  SetWait(*state, {});
  state->awaited.reset();
  state->nested.reset();
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  // Carries out a stop requested while the coroutine was executing, when its frame could not be
  // destroyed.
  if (state->coroutine.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  // Set first, because the steps below can run code that comes back here for the same routine; the
  // check above then returns.
  state->finished = true;
  SetWait(*state, {});
  _needsCompaction = true;
  // Reported before the host is detached, since Describe reads the host's name.
  if (std::exception_ptr error = state->coroutine.promise().exception) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      _log.Exception(e.what(), Describe(*state));
    } catch (...) {
      _log.Exception("unknown exception", Describe(*state));
    }
  }
  // Still set when this routine is stopped while a nested one runs, so the nested one ends too.
  if (state->nested) RequestStop(state->nested);
  state->nested.reset();
  state->awaited.reset();
  // Runs the destructors of the coroutine's local variables.
  state->coroutine.destroy();
  state->coroutine = {};
  DetachHost(*state);
  for (const auto& link : std::exchange(state->waiters, {})) {
    auto waiter = link.lock();
    // A link may be out of date: a waiter that was stopped or now awaits something else is passed
    // over. The others go on right here, without waiting for the next pass.
    if (waiter && !waiter->finished && !waiter->stopRequested && waiter->awaited == state) Resume(waiter);
  }
  // The record leaves the lists at the next pass's end, or the next frame's routine step: so that
  // ending many routines at once (a crowd destroyed) costs one compaction, not one each.
}

void RoutineScheduler::RequestStop(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  state->stopRequested = true;
  // A routine that is executing right now (it stopped itself, or its host) ends when it next waits.
  if (!state->running) Finish(state);
}

void RoutineScheduler::DetachHost(RoutineState& state) {
  // StopHost detaches early and Finish calls this again; the null check keeps the host's count
  // from dropping twice.
  if (state.host == nullptr) return;
  --state.host->_routineCount;
  state.host = nullptr;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto state = handle._state.lock()) RequestStop(state);
}

void RoutineScheduler::StopNamed(Component& host, std::string_view name) {
  if (host._routineCount == 0) return;
  // Collected first, because ending a routine can resume a waiter that starts new ones, which
  // would grow _routines during the walk.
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
      // A routine that is executing right now thereby loses its host, so StartNested refuses to
      // start a child for it.
      DetachHost(*state);
      matches.push_back(state);
    }
  }
  for (const auto& state : matches) RequestStop(state);
}

void RoutineScheduler::StopEverything() {
  // Works on a copy, as the destructors run by Finish may reach the scheduler. All are flagged
  // before the first one ends, so none resumes another.
  auto all = _routines;
  for (const auto& state : all) state->stopRequested = true;
  for (const auto& state : all) {
    state->running = false;
    Finish(state);
  }
  _routines.clear();
  _waits.clear();
  _waitCounts = {};
  for (auto& heap : _heaps) heap.clear();
  for (auto& list : _lists) list.clear();
  _dueSlots.clear();
  _notYet.clear();
}

// Empties the heaps of waits that are due and sorts them into those this pass resumes and those it
// holds back. With `after` at 4, slot 7 still gets its turn and slot 2 does not.
void RoutineScheduler::TakeDueSeconds(int64_t frame, size_t after) {
  for (int clock = 0; clock < kClocks; ++clock) {
    std::vector<Due>& heap = _heaps[clock];
    const double now = Now(clock);
    while (!heap.empty() && heap.front().until <= now) {
      const Due due = heap.front();
      HeapRemove(clock, 0);
      // A wait begun in this frame, or one the pass has gone past, is for a later pass.
      if (_waits[due.slot].stamp < frame && (after == SIZE_MAX || due.slot > after)) {
        _dueSlots.push_back(due.slot);
        // `greater` makes this a min-heap on the slot, so due waits resume in start order and not
        // in order of their due times.
        std::push_heap(_dueSlots.begin(), _dueSlots.end(), std::greater<>());
      } else {
        // Pushed back into its heap here, the entry would be at the front again and the loop would
        // not end.
        _notYet.push_back(due);
      }
    }
  }
}

void RoutineScheduler::ResumeIfWaiting(size_t slot) {
  // Holds its own reference, because the resumed routine may start others and make _routines
  // reallocate.
  const std::shared_ptr<RoutineState> state = _routines[slot];
  if (!state->finished && !state->running) Resume(state);
}

// Only the lists and the heaps are read: a routine's record, and its reference count, only when it
// resumes. Slots stay put during a pass (compaction waits for its end), so the order of slots is the
// order the routines were started in.
template <class Predicate>
void RoutineScheduler::ResumeListed(int list, bool withSeconds, Predicate due) {
  ++_passDepth;
  const int64_t frame = _time.FrameCount();
  // Waits begun during the pass go into the emptied list and are left for a later pass. The
  // scratch vector lends its storage so that a pass need not allocate anew.
  std::vector<size_t> listed = std::exchange(_lists[list], std::move(_listScratch));
  // Entries are added in the order the waits began, whereas the merge below needs them by slot.
  if (!std::is_sorted(listed.begin(), listed.end())) std::sort(listed.begin(), listed.end());
  const uint8_t bit = static_cast<uint8_t>(1u << list);
  // With the bit left set, SetWait would take the slot for listed and its next wait would never be
  // looked at.
  for (const size_t slot : listed) _waits[slot].listedIn &= static_cast<uint8_t>(~bit);
  if (withSeconds) TakeDueSeconds(frame, SIZE_MAX);

  size_t next = 0;
  // Merges two sources by lowest slot: due slots 2 and 6 with listed slots 3 and 5 run as 2, 3, 5,
  // 6.
  while (next < listed.size() || !_dueSlots.empty()) {
    size_t slot = 0;
    if (!_dueSlots.empty() && (next == listed.size() || _dueSlots.front() < listed[next])) {
      slot = _dueSlots.front();
      std::pop_heap(_dueSlots.begin(), _dueSlots.end(), std::greater<>());
      _dueSlots.pop_back();
      // A copy, since resuming can make _waits reallocate.
      const Wait wait = _waits[slot];
      // Taken from its heap for this pass, and still the same wait.
      if (ClockOf(wait.kind) < 0 || wait.heapIndex != kNotInHeap) continue;
      ResumeIfWaiting(slot);
      // A resumed routine has replaced its wait by now. One that was left alone because it is
      // running still has the old wait, which goes back into its heap.
      if (_waits[slot].kind == wait.kind && _waits[slot].heapIndex == kNotInHeap)
        HeapPush(ClockOf(wait.kind), slot);
    } else {
      slot = listed[next++];
      const Wait wait = _waits[slot];
      if (ListOf(wait.kind) != list) continue;  // moved on since it was listed
      bool resume = false;
      try {
        // Runs the caller's condition. If it throws, that routine is stopped and the pass goes on
        // with the rest.
        resume = due(wait);
      } catch (const std::exception& error) {
        const std::shared_ptr<RoutineState> state = _routines[slot];
        _log.Exception(error.what(), Describe(*state));
        RequestStop(state);
        continue;
      }
      if (resume) {
        ResumeIfWaiting(slot);
      } else if ((_waits[slot].listedIn & bit) == 0) {
        // Not due yet, so it goes back on the list that was emptied at the start, unless it was
        // listed again in the meantime.
        _waits[slot].listedIn |= bit;
        _lists[list].push_back(slot);
      }
    }
    // A routine may have moved a clock on (real time charged for work it did): waits on it that
    // come later in start order are due in this pass too.
    if (withSeconds) TakeDueSeconds(frame, slot);
  }

  for (const Due& due : _notYet) {
    const Wait& wait = _waits[due.slot];
    // Skips a held-back wait that was replaced or filed again since it was taken out.
    if (ClockOf(wait.kind) >= 0 && wait.heapIndex == kNotInHeap) HeapPush(ClockOf(wait.kind), due.slot);
  }
  _notYet.clear();
  listed.clear();
  _listScratch = std::move(listed);
  --_passDepth;
  // A pass can run inside another one; compacting in the inner one would move slots the outer one
  // still holds.
  if (_passDepth == 0) Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
  // Removes routines that ended between passes, as no pass was there to do it.
  if (_passDepth == 0) Compact();
  if (WaitingOn(RoutineWaitKind::NextFrame) + WaitingOn(RoutineWaitKind::ScaledSeconds) +
          WaitingOn(RoutineWaitKind::UnscaledSeconds) + WaitingOn(RoutineWaitKind::RealSeconds) +
          WaitingOn(RoutineWaitKind::Condition) ==
      0)
    return;
  const int64_t frame = _time.FrameCount();
  ResumeListed(kFrameList, true, [frame](const Wait& wait) {
    // A condition is not evaluated in the frame its wait began in.
    if (wait.stamp >= frame) return false;
    return wait.kind == RoutineWaitKind::NextFrame || (*wait.condition)();
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  // A wait for the end of the frame begun during this pass (a routine waiting again, or one started
  // from an end-of-frame routine) resumes at the end of the next frame.
  const int64_t pass = ++_endOfFramePasses;
  if (WaitingOn(RoutineWaitKind::EndOfFrame) == 0) return;
  ResumeListed(kEndOfFrameList, false, [pass](const Wait& wait) { return wait.stamp < pass; });
}

void RoutineScheduler::ResumePhysicsWaits() {
  // Counted even when nobody waits. A wait begun after step 7 is stamped 7 and is due in the pass
  // of step 8; one begun during that pass is stamped 8 and waits for step 9.
  const int64_t step = ++_physicsSteps;
  if (WaitingOn(RoutineWaitKind::PhysicsStep) == 0) return;
  ResumeListed(kPhysicsList, false, [step](const Wait& wait) { return wait.stamp < step; });
}

void RoutineScheduler::Compact() {
  if (!_needsCompaction) return;
  _needsCompaction = false;
  // With slots 0 to 3 and slot 1 finished, this becomes 0, SIZE_MAX, 1, 2. The order of the
  // survivors is kept, so slot order remains start order.
  std::vector<size_t> moved(_routines.size(), SIZE_MAX);  // old slot to new
  size_t kept = 0;
  for (size_t i = 0; i < _routines.size(); ++i) {
    if (_routines[i]->finished) continue;
    _routines[kept] = std::move(_routines[i]);
    _waits[kept] = _waits[i];
    _routines[kept]->slot = kept;
    moved[i] = kept;
    ++kept;
  }
  _routines.resize(kept);
  _waits.resize(kept);
  for (auto& heap : _heaps) {
    // Finish took ended routines out of the heaps, so the slots found here have a new place. Heap
    // positions do not change, which keeps the copied heap indexes right.
    for (Due& due : heap) due.slot = moved[due.slot];
  }
  for (int list = 0; list < kLists; ++list) {
    std::erase_if(_lists[list], [&](size_t& slot) {
      // Lists may still name finished routines. The predicate renumbers each entry as it goes and
      // drops those that have no new slot.
      slot = moved[slot];
      return slot == SIZE_MAX;
    });
  }
}

size_t RoutineScheduler::ActiveCount() const {
  size_t count = 0;
  // Finished records that await compaction are not counted.
  for (const auto& state : _routines) count += state->finished ? 0 : 1;
  return count;
}

}  // namespace engine
