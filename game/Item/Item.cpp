/*
 * Ends an item's running tweens when the item is disabled.
 */
#include "game/Item/Item.h"

#include "packages/tween/Tweens.h"

namespace Kestrolane {

void Item::OnDisable() {
  tween::KillTarget(GetTransform(), false);
}

}  // namespace Kestrolane
