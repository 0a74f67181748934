/*
 * Builds the timed and conditional waits as frame-polling coroutines. The public functions only
 * choose a clock and two flags; the loops live in TimeJob, PredicateJob, WaitUntil and WaitWhile,
 * which test first and then suspend for one frame at a time. Deadlines are read from and compared
 * against the same clock through Now, so the three time bases never mix within one wait.
 */
#include "framework/Util/CoroutineUtil.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace Velmorant::Util {

const engine::WaitForEndOfFrame CoroutineUtil::WaitForEndOfFrame{};
const engine::WaitForPhysicsStep CoroutineUtil::WaitForFixedUpdate{};

// Results stay in double: a float past 65536 seconds moves in steps of 1/128 second, which would
// blur short waits in a long session.
double CoroutineUtil::Now(Clock clock) {
  const engine::Time& time = engine::Runtime::Current().GetTime();
  switch (clock) {
    case Clock::Scaled:
      return time.ScaledTimeExact();
    case Clock::Unscaled:
      return time.UnscaledTimeExact();
    // Real leaves the switch for the final return, which also gives the function a result on every
    // path.
    case Clock::Real:
      break;
  }
  return time.RealTimeExact();
}

engine::Routine CoroutineUtil::TimeJob(Clock clock, double sec) {
  // The body tests once per frame, so the wait ends on the first frame at or past the deadline.
  // With a start of 10.0 and sec 1, frames at 10.99 and 11.01 end it at 11.01. Zero or negative
  // sec ends without suspending.
  const double deadline = Now(clock) + sec;
  while (Now(clock) < deadline) co_await engine::WaitForNextFrame();
}

// The predicate is taken by value so that the coroutine frame owns it across suspensions; a
// reference could outlive the caller's object.
engine::Routine CoroutineUtil::PredicateJob(Clock clock, double sec, Predicate predicate, bool isOr,
                                            bool isUntil) {
  const double deadline = Now(clock) + sec;
  // Calling an empty std::function throws, so this case is split off before the combined loop.
  if (!predicate) {
    while (Now(clock) < deadline) co_await engine::WaitForNextFrame();
    co_return;
  }
  // The predicate "holds" in the sense of the form: true for While, false for Until.
  auto waiting = [&] { return predicate() != isUntil; };
  for (;;) {
    const bool beforeDeadline = Now(clock) < deadline;
    // Short-circuiting decides when the predicate runs: "Or" forms stop asking once the deadline
    // passes, "And" forms start asking only then. A predicate that was briefly true before the
    // deadline therefore does not count for AndUntil. For OrUntil with deadline 5 at time 3, a
    // true predicate makes waiting() false and ends the wait at 3.
    const bool keepWaiting = isOr ? (beforeDeadline && waiting()) : (beforeDeadline || waiting());
    if (!keepWaiting) co_return;
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine CoroutineUtil::WaitForSeconds(double sec) {
  return TimeJob(Clock::Scaled, sec);
}
engine::Routine CoroutineUtil::WaitForSecondsUnscaled(double sec) {
  return TimeJob(Clock::Unscaled, sec);
}
engine::Routine CoroutineUtil::WaitForSecondsRealtime(double sec) {
  return TimeJob(Clock::Real, sec);
}

engine::Routine CoroutineUtil::WaitUntil(Predicate predicate) {
  if (!predicate) co_return;
  while (!predicate()) co_await engine::WaitForNextFrame();
}

engine::Routine CoroutineUtil::WaitWhile(Predicate predicate) {
  if (!predicate) co_return;
  while (predicate()) co_await engine::WaitForNextFrame();
}

// Not a coroutine itself: it hands back PredicateJob's routine, so the forwarding layers add no
// frame.
engine::Routine CoroutineUtil::WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                           bool isUntil) {
  return PredicateJob(Clock::Scaled, sec, std::move(predicate), isOr, isUntil);
}
engine::Routine CoroutineUtil::WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                            bool isUntil) {
  return PredicateJob(Clock::Unscaled, sec, std::move(predicate), isOr, isUntil);
}
engine::Routine CoroutineUtil::WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                            bool isUntil) {
  return PredicateJob(Clock::Real, sec, std::move(predicate), isOr, isUntil);
}

// In these forms the first flag picks Or (true) or And (false), the second Until (true) or While
// (false).
engine::Routine CoroutineUtil::WaitForSecondsOrUntil(double sec, Predicate p) {
  return WaitForSeconds_PredicateJob(sec, std::move(p), true, true);
}
engine::Routine CoroutineUtil::WaitForSecondsAndUntil(double sec, Predicate p) {
  return WaitForSeconds_PredicateJob(sec, std::move(p), false, true);
}
engine::Routine CoroutineUtil::WaitForSecondsOrWhile(double sec, Predicate p) {
  return WaitForSeconds_PredicateJob(sec, std::move(p), true, false);
}
engine::Routine CoroutineUtil::WaitForSecondsAndWhile(double sec, Predicate p) {
  return WaitForSeconds_PredicateJob(sec, std::move(p), false, false);
}
engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrUntil(double sec, Predicate p) {
  return WaitForUnscaled_PredicateJob(sec, std::move(p), true, true);
}
engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndUntil(double sec, Predicate p) {
  return WaitForUnscaled_PredicateJob(sec, std::move(p), false, true);
}
engine::Routine CoroutineUtil::WaitForSecondsUnscaledOrWhile(double sec, Predicate p) {
  return WaitForUnscaled_PredicateJob(sec, std::move(p), true, false);
}
engine::Routine CoroutineUtil::WaitForSecondsUnscaledAndWhile(double sec, Predicate p) {
  return WaitForUnscaled_PredicateJob(sec, std::move(p), false, false);
}
engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrUntil(double sec, Predicate p) {
  return WaitForRealtime_PredicateJob(sec, std::move(p), true, true);
}
engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndUntil(double sec, Predicate p) {
  return WaitForRealtime_PredicateJob(sec, std::move(p), false, true);
}
engine::Routine CoroutineUtil::WaitForSecondsRealtimeOrWhile(double sec, Predicate p) {
  return WaitForRealtime_PredicateJob(sec, std::move(p), true, false);
}
engine::Routine CoroutineUtil::WaitForSecondsRealtimeAndWhile(double sec, Predicate p) {
  return WaitForRealtime_PredicateJob(sec, std::move(p), false, false);
}

}  // namespace Velmorant::Util
