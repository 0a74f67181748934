#pragma once

#include <cstdint>
#include <vector>

#include "game/Delivery/Product.h"

namespace Kestrolane {

// The saved state of a store's delivery: the open order, if any, and when the vehicle last left.
// After a departure the last order's lines stay with isFilling false and are not read.
struct DeliveryData {
  bool isFilling = false;
  std::vector<Product> listRequiredProduct;
  float timeRemainToFill = 0.0f;
  // Unix seconds, UTC.
  int64_t lastResetTimeOrder = 0;

  template <class V>
  void VisitFields(V& v) {
    v("isFilling", isFilling);
    v("listRequiredProduct", listRequiredProduct);
    v("timeRemainToFill", timeRemainToFill);
    v("lastResetTimeOrder", lastResetTimeOrder);
  }
};

}  // namespace Kestrolane
