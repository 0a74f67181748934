/*
 * Looks up the price for the current level and falls back to 0 with a logged error.
 */
#include "game/kit/Example/MarketItemSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Kestrolane::SimpleGame {

int32_t MarketItemSettings::Price(const std::string& list) const {
  // With prices 5, 8 and 12, level 2 gives 12 and level 3 is logged.
  if (PriceLevel >= 0 && static_cast<size_t>(PriceLevel) < _prices.size())
    return _prices[static_cast<size_t>(PriceLevel)];
  engine::Runtime::Current().GetLog().Error("Market: " + list + " has " + std::to_string(_prices.size()) +
                                            " prices, no index " + std::to_string(PriceLevel) +
                                            "; the price is 0.");
  return 0;
}

}  // namespace Kestrolane::SimpleGame
