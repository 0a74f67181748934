#pragma once

#include <string>

#include "game/Item/Item.h"

namespace Kestrolane {

// A customer waiting in a cash desk's line: its object's name and the kind of its first good.
struct ClientWaitAtCashier {
  std::string Name;
  Item::ItemType Type = Item::ItemType::Coke;

  template <class V>
  void VisitFields(V& v) {
    v("Name", Name);
    v("Type", Type);
  }
};

}  // namespace Kestrolane
