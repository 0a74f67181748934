/*
 * Turns the time since a saved quit stamp into a capped payout. OfflineSecondsAway yields the
 * signed seconds, and OfflineIncome pays only for a positive count and a positive interval.
 */
#include "game/UI/OfflineIncome.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Kestrolane {

int32_t OfflineSecondsAway(std::string_view lastTimeQuit, engine::DateTime now) {
  const std::optional<engine::DateTime> quit = engine::DateTime::ParseGeneral(lastTimeQuit);
  if (!quit) return 0;
  // Whole microseconds first, then toward zero to whole seconds, so no double rounding is involved.
  const int64_t seconds =
      (now.UnixMicroseconds() - quit->UnixMicroseconds()) / engine::DateTime::kMicrosecondsPerSecond;
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  // Clamped while still 64 bits wide, because narrowing first could turn a very long absence into
  // a negative count.
  return static_cast<int32_t>(std::clamp(seconds, kMin, kMax));
}

int32_t OfflineIncome(std::string_view lastTimeQuit, engine::DateTime now, int32_t interval,
                      const DataOfflineReward& row) {
  if (interval <= 0) return 0;
  const int32_t seconds = OfflineSecondsAway(lastTimeQuit, now);
  if (seconds <= 0) return 0;
  // With 3700 seconds, an interval of 60 and a reward of 5, 61 steps give 305; a cap of 200 pays
  // 200.
  const int64_t steps = seconds / interval;
  const int64_t income = std::min<int64_t>(static_cast<int64_t>(row.OfflineReward) * steps, row.MaxReward);
  return static_cast<int32_t>(std::max<int64_t>(income, 0));
}

}  // namespace Kestrolane
