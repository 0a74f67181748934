/*
 * Reads the current runtime's tick source when one is set, else the steady clock in nanoseconds,
 * which matches Frequency.
 */
#include "engine/services/time/Stopwatch.h"

#include <chrono>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Kept in the runtime's statics, so a replaced source affects that runtime alone.
struct Ticks {
  Stopwatch::TickSource source;
};

}  // namespace

int64_t Stopwatch::GetTimestamp() {
  const Ticks& ticks = Runtime::Current().Statics<Ticks>();
  if (ticks.source) return ticks.source();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void Stopwatch::SetTickSource(TickSource source) {
  Runtime::Current().Statics<Ticks>().source = std::move(source);
}

}  // namespace engine
