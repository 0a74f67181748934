/*
 * Turns the pad's Spawned event into a call on the chosen zone, with the subscription held from
 * OnEnable to OnDisable.
 */
#include "game/Interaction/SetZoneOpenAfterBuy.h"

#include "game/Interaction/BuyZone.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SetZoneOpenAfterBuy::Awake() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void SetZoneOpenAfterBuy::OnEnable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &SetZoneOpenAfterBuy::OnSpawned);
}

void SetZoneOpenAfterBuy::OnDisable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &SetZoneOpenAfterBuy::OnSpawned);
}

// The spawned holder is not needed: the event alone is the signal, and the zone comes from the
// editor field.
void SetZoneOpenAfterBuy::OnSpawned(GoodsHolder* /*holder*/) {
  if (ZonePurchase* zone = _zonePurchase.Get()) zone->ShowObjectBuyZone();
}

}  // namespace Kestrolane
