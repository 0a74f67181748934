#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The high-resolution tick counter, per runtime: nanosecond ticks of the steady clock unless a
// test sets its own tick source.
class Stopwatch {
 public:
  using TickSource = std::function<int64_t()>;
  static constexpr int64_t Frequency = 1'000'000'000;  // ticks per second
  static constexpr bool IsHighResolution = true;

  static int64_t GetTimestamp();
  // Null goes back to the steady clock.
  static void SetTickSource(TickSource source);
};

}  // namespace engine
