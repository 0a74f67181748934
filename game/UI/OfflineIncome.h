#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/time/DateTime.h"
#include "game/Config/DataOfflineReward.h"

namespace Kestrolane {

// A store's offline income earned between the quit stamp and `now`: one `row.OfflineReward` per
// whole `interval` seconds away, capped at `row.MaxReward`.
// - The stamp is the local time in DateTime's general text; a stamp that does not parse counts as
//   `now` (nothing earned).
// - The whole seconds away are saturated to 32 bits, so a stamp from long ago earns the cap.
// - A stamp in the future (the clock was set back) and an interval of 0 or less earn nothing.
// - The product is taken in 64 bits before the cap, so it cannot overflow; the result is never
//   negative.
int32_t OfflineIncome(std::string_view lastTimeQuit, engine::DateTime now, int32_t interval,
                      const DataOfflineReward& row);

// The whole seconds from the stamp to `now`, truncated toward zero and saturated to 32 bits; 0 for a
// stamp that does not parse.
int32_t OfflineSecondsAway(std::string_view lastTimeQuit, engine::DateTime now);

}  // namespace Kestrolane
