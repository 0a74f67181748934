/*
 * Holds one order line as plain data, starting with no kind and nothing collected, and hands its
 * four fields by name to whichever visitor walks it.
 */
#pragma once

#include <cstdint>

#include "game/Item/Item.h"

namespace Kestrolane {

// One line of a delivery order.
struct Product {
  Item::ShelfType shelfType = Item::ShelfType::None;
  int32_t quantity = 0;
  int32_t collected = 0;
  bool isCollected = false;

  template <class V>
  void VisitFields(V& v) {
    v("shelfType", shelfType);
    v("quantity", quantity);
    v("collected", collected);
    v("isCollected", isCollected);
  }
};

}  // namespace Kestrolane
