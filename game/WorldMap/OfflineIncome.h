#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/time/DateTime.h"
#include "game/Config/DataOfflineReward.h"

namespace Kestrolane {

// A store's offline income since the stamp `lastTimeQuit` (DateTime's general text) at `now`: the
// whole seconds between them (saturated to 32 bits), divided by `interval` in whole steps, times
// the row's income, capped at the row's maximum. A stamp that does not read back counts as now, a
// clock set back gives no step and an interval of 0 or less never ticks, so the income is never
// negative; the product is taken in 64 bits before the cap.
int32_t OfflineIncome(std::string_view lastTimeQuit, engine::DateTime now, int32_t interval,
                      const DataOfflineReward& row);

}  // namespace Kestrolane
