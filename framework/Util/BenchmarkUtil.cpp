/*
 * Measures elapsed time as the difference of two stopwatch stamps and logs it in milliseconds and
 * ticks. Check stamps, runs the job and hands over to Record; for code that is not a callable,
 * GetStamp and CheckStamp can bracket it directly.
 */
#include "framework/Util/BenchmarkUtil.h"

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "engine/services/time/Stopwatch.h"

namespace Velmorant::Util {

namespace {

int64_t Milliseconds(int64_t ticks) {
  // Frequency is ticks per second, so times 0.001 it is ticks per millisecond. At 10,000,000 a
  // second, 25,000 ticks are 2.5 ms, logged as 2; anything under a millisecond shows 0, and the
  // ticks tell more.
  return static_cast<int64_t>(static_cast<double>(ticks) /
                              (static_cast<double>(engine::Stopwatch::Frequency) * 0.001));
}

}  // namespace

void BenchmarkUtil::Check(const std::string& tag, uint32_t count, const std::function<void()>& job) {
  if (!job) {
    LogAssert("[BenchmarkUtil] " + tag + " : job is null");
    return;
  }
  int64_t stamp = GetStamp();
  for (uint32_t i = 0; i < count; ++i) job();
  Record(tag, count, stamp);
}

void BenchmarkUtil::Check(const std::string& tag, uint32_t count, const std::function<void(uint32_t)>& job) {
  if (!job) {
    LogAssert("[BenchmarkUtil] " + tag + " : job is null");
    return;
  }
  int64_t stamp = GetStamp();
  // The job receives its run index, from 0 to count - 1.
  for (uint32_t i = 0; i < count; ++i) job(i);
  Record(tag, count, stamp);
}

void BenchmarkUtil::Record(const std::string& tag, uint32_t count, int64_t stamp) {
  // Read before the message is built, so formatting and logging are not counted. The time covers
  // all runs together, not one.
  int64_t ticks = GetStamp() - stamp;
  Log(engine::Format("[{0}] {1} : {2} ms, {3} ticks, {4} times, isHighResolution {5}", TAG, tag,
                     Milliseconds(ticks), ticks, static_cast<int64_t>(count),
                     engine::Stopwatch::IsHighResolution));
}

int64_t BenchmarkUtil::GetStamp() {
  return engine::Stopwatch::GetTimestamp();
}

int64_t BenchmarkUtil::CheckStamp(const std::string& tag, int64_t stamp) {
  int64_t ticks = GetStamp() - stamp;
  Log(engine::Format("[{0}] {1} : {2} ms, {3} ticks, isHighResolution {4}", TAG, tag, Milliseconds(ticks),
                     ticks, engine::Stopwatch::IsHighResolution));
  // A fresh stamp taken after logging, so a chain of calls leaves the logging out of the next
  // step.
  return GetStamp();
}

void BenchmarkUtil::Log(const std::string& msg) {
  engine::Runtime::Current().GetLog().Info(msg);
}
void BenchmarkUtil::LogAssert(const std::string& msg) {
  engine::Runtime::Current().GetLog().Assertion(msg);
}

}  // namespace Velmorant::Util
