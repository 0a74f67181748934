/*
 * Connects a step to its pad's Spawned event on enable and disconnects it on disable; the pad must
 * be known before OnEnable, or nothing is subscribed.
 */
#include "game/Manual/BuyZoneStep.h"

#include "game/Interaction/BuyZone.h"

namespace Kestrolane {

BuyZone* BuyZoneStep::Zone() const {
  return _buyZone.Get();
}

void BuyZoneStep::FindBuyZone() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void BuyZoneStep::OnEnable() {
  if (BuyZone* zone = _buyZone.Get())
    zone->Spawned += engine::Action<GoodsHolder*>(this, &BuyZoneStep::HandleSpawned);
}

void BuyZoneStep::OnDisable() {
  if (BuyZone* zone = _buyZone.Get())
    zone->Spawned -= engine::Action<GoodsHolder*>(this, &BuyZoneStep::HandleSpawned);
}

}  // namespace Kestrolane
