#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Player/Inventory.h"

namespace Kestrolane {

// The player figure's hub. It holds the goods stack that the cart stack reads its capacity from.
class Player : public engine::Behaviour {
 public:
  Kestrolane::Inventory* Inventory() const { return _inventory.Get(); }

  // Editor field.
  engine::Ref<Kestrolane::Inventory> _inventory;

  template <class V>
  void VisitFields(V& v) {
    v("_inventory", _inventory);
  }
};

}  // namespace Kestrolane
