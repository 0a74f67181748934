/*
 * Turns the time since a saved stamp into whole income steps, paid at one level's rate.
 */
#include "game/WorldMap/OfflineIncome.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Kestrolane {

int32_t OfflineIncome(std::string_view lastTimeQuit, engine::DateTime now, int32_t interval,
                      const DataOfflineReward& row) {
  if (interval <= 0) return 0;
  const std::optional<engine::DateTime> quit = engine::DateTime::ParseGeneral(lastTimeQuit);
  const double elapsed = now.SecondsSince(quit.value_or(now));
  if (!(elapsed >= 1.0)) return 0;
  const auto seconds = static_cast<int64_t>(
      std::min(std::trunc(elapsed), static_cast<double>(std::numeric_limits<int32_t>::max())));
  // With 125 seconds and an interval of 60 this is 2; the other 5 seconds earn nothing.
  const int64_t steps = seconds / interval;
  const int64_t income = steps * static_cast<int64_t>(row.OfflineReward);
  // std::clamp needs ordered bounds, so a negative maximum is raised to 0.
  return static_cast<int32_t>(std::clamp<int64_t>(income, 0, std::max(row.MaxReward, 0)));
}

}  // namespace Kestrolane
