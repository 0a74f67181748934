/*
 * Tells whether the staff member carries anything, and gives behaviours that do not override the
 * arrival hook a fallback that only logs.
 */
#include "game/AI/StaffMovement.h"

#include "engine/core/Runtime.h"
#include "game/Player/Inventory.h"

namespace Kestrolane {

bool StaffMovement::IsEmptyHand() const {
  const Kestrolane::Inventory* stack = _inventory.Get();
  return stack == nullptr || stack->IsEmpty();
}

void StaffMovement::CustomReachedTarget() {
  engine::Runtime::Current().GetLog().Info("Default CustomAction in StaffMovement");
}

}  // namespace Kestrolane
