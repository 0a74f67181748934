/*
 * Builds local and UTC times from readings of a replaceable source, which is called anew for each
 * query.
 */
#include "engine/services/time/WallClock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace engine {

namespace {

// The offset is computed from the same instant as the microseconds, so the two agree even around a
// daylight-saving change.
WallClockReading ReadSystemClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return WallClockReading{duration_cast<microseconds>(now.time_since_epoch()).count(),
                          static_cast<int32_t>(local.tm_gmtoff)};
}

}  // namespace

WallClock::WallClock() : _source(ReadSystemClock) {}

WallClock::WallClock(Source source) : _source(std::move(source)) {}

// Takes both values from one reading, since a second call could return another offset. 12:00 UTC
// with offset 3600 gives 13:00.
DateTime WallClock::Now() const {
  const WallClockReading reading = _source();
  return DateTime::FromUnixMicroseconds(reading.utcMicroseconds +
                                        int64_t{reading.utcOffsetSeconds} * DateTime::kMicrosecondsPerSecond);
}

DateTime WallClock::UtcNow() const {
  return DateTime::FromUnixMicroseconds(_source().utcMicroseconds);
}

int64_t WallClock::UtcUnixSeconds() const {
  return UtcNow().UnixSeconds();
}

int32_t WallClock::UtcOffsetSeconds() const {
  return _source().utcOffsetSeconds;
}

}  // namespace engine
