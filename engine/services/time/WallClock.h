#pragma once

#include <cstdint>
#include <functional>

#include "engine/services/time/DateTime.h"

namespace engine {

// One reading of the wall clock: the UTC instant and the local offset in force at that instant.
struct WallClockReading {
  int64_t utcMicroseconds = 0;   // since 1970-01-01 00:00:00 UTC
  int32_t utcOffsetSeconds = 0;  // local = UTC + offset; changes with daylight saving
};

// The wall clock: calendar time, as distinct from the frame clock. Every reading goes through the
// source given at construction, so a test or a headless run can move it freely, backwards
// included, and change the offset between two readings:
//
//   WallClockReading reading{...};
//   WallClock clock([&] { return reading; });
//
// The default constructor reads the system clock and the device's time zone.
class WallClock {
 public:
  using Source = std::function<WallClockReading()>;

  WallClock();
  explicit WallClock(Source source);

  DateTime Now() const;     // local civil time
  DateTime UtcNow() const;  // UTC civil time
  int64_t UtcUnixSeconds() const;
  int32_t UtcOffsetSeconds() const;

 private:
  Source _source;
};

}  // namespace engine
