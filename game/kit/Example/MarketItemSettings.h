#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrolane::SimpleGame {

// The prices of one fruit at the market, one per upgrade level.
struct MarketItemSettings {
  int32_t PriceLevel = 0;
  std::vector<int32_t> _prices;

  // The price at PriceLevel; a level past the list logs the list and the level and pays 0.
  int32_t Price(const std::string& list = "_prices") const;

  template <class V>
  void VisitFields(V& v) {
    v("_prices", _prices);
  }
};

}  // namespace Kestrolane::SimpleGame
