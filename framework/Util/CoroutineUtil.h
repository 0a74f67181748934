#pragma once

#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace Velmorant::Util {

// Ready-made waits for timed routines. Each returns a routine to co_await inside another: it tests
// its condition at once and then once per frame, so a wait whose condition already holds takes no
// frame. The time waits take their deadline when they first run, on game time (scaled), unscaled
// time or real time, each in double precision.
class CoroutineUtil {
 public:
  using Predicate = std::function<bool()>;

  // Shared waits: after the current frame, after the next physics step.
  static const engine::WaitForEndOfFrame WaitForEndOfFrame;
  static const engine::WaitForPhysicsStep WaitForFixedUpdate;

  static engine::Routine WaitForSeconds(double sec);
  static engine::Routine WaitForSecondsUnscaled(double sec);
  static engine::Routine WaitForSecondsRealtime(double sec);

  // Without a predicate both end at once.
  static engine::Routine WaitUntil(Predicate predicate);
  static engine::Routine WaitWhile(Predicate predicate);

  // A deadline combined with a predicate. "Or" forms end at the deadline or when the predicate
  // turns; "And" forms end only when both hold. The clock is tested first and the predicate is
  // called only when its answer matters. Without a predicate, a plain time wait.
  static engine::Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsAndWhile(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
  static engine::Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

 private:
  enum class Clock { Scaled, Unscaled, Real };
  static double Now(Clock clock);
  static engine::Routine TimeJob(Clock clock, double sec);
  static engine::Routine PredicateJob(Clock clock, double sec, Predicate predicate, bool isOr, bool isUntil);
  static engine::Routine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                     bool isUntil);
  static engine::Routine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                      bool isUntil);
  static engine::Routine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr,
                                                      bool isUntil);
};

}  // namespace Velmorant::Util
