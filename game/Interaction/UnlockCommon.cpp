/*
 * Listens to a buy pad's Spawned event while enabled and answers it by unlocking the linked zone.
 */
#include "game/Interaction/UnlockCommon.h"

#include "game/Interaction/BuyZone.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void UnlockCommon::OnEnable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &UnlockCommon::OnSpawned);
}

// Mirrors OnEnable with an equal action; without it, enabling again would subscribe twice.
void UnlockCommon::OnDisable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &UnlockCommon::OnSpawned);
}

void UnlockCommon::OnSpawned(GoodsHolder* /*holder*/) {
  if (ZonePurchase* zone = _zonePurchase.Get()) zone->UnlockZone();
}

}  // namespace Kestrolane
