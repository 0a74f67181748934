#pragma once

#include <vector>

#include "game/Config/Quantity.h"

namespace Kestrolane {

// Delivery order timing and sizes, one quantity per store index.
struct DeliveryConfig {
  float timeInterval = 0.0f;
  float timeWaitFillGoods = 0.0f;
  std::vector<Quantity> quantity;

  template <class V>
  void VisitFields(V& v) {
    v("timeInterval", timeInterval);
    v("timeWaitFillGoods", timeWaitFillGoods);
    v("quantity", quantity);
  }
};

}  // namespace Kestrolane
