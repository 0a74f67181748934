#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Player/Inventory.h"

namespace Kestrolane {

class ITarget;

// The behaviour of a staff member: it chooses the stations, and the StaffMover on the same object
// walks there and reports each arrival back through CustomReachedTarget.
class StaffMovement : public engine::Behaviour {
 public:
  // Announces a new station to the walker.
  void PerformAction(ITarget* target) { actionMovement.Raise(target); }
  // The carried stack is empty (no stack counts as empty).
  bool IsEmptyHand() const;
  Kestrolane::Inventory* Inventory() const { return _inventory.Get(); }

  // The walker stands at the announced station.
  virtual void CustomReachedTarget();

  // A new station was chosen; the walker listens.
  engine::Event<ITarget*> actionMovement;

  // Editor field.
  engine::Ref<Kestrolane::Inventory> _inventory;

  template <class V>
  void VisitFields(V& v) {
    v("_inventory", _inventory);
  }
};

}  // namespace Kestrolane
