#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrolane::SimpleGame {

// A fruit's price label at the market.
class PriceItem : public engine::Behaviour {
 public:
  // The label shows the price in decimal.
  void SetPrice(int32_t price);

  engine::Ref<engine::ui::Text> _price;

  template <class V>
  void VisitFields(V& v) {
    v("_price", _price);
  }
};

}  // namespace Kestrolane::SimpleGame
