/*
 * Two notices drive the object's visibility while this component is enabled: a restored zone shows
 * or hides it by its unlocked flag, whereas a spawn at the buy pad only hides it.
 */
#include "game/Interaction/HideObjectAfterBuy.h"

#include "game/Interaction/BuyZone.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void HideObjectAfterBuy::OnEnable() {
  // Either source may be left unset; its notice is then simply not followed.
  if (BuyZone* area = _buyZone.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &HideObjectAfterBuy::OnSpawned);
  if (ZonePurchase* zone = _zonePurchase.Get())
    zone->AlreadyInit += engine::Action<>(this, &HideObjectAfterBuy::OnAlreadyInit);
}

void HideObjectAfterBuy::OnDisable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &HideObjectAfterBuy::OnSpawned);
  if (ZonePurchase* zone = _zonePurchase.Get())
    zone->AlreadyInit -= engine::Action<>(this, &HideObjectAfterBuy::OnAlreadyInit);
}

void HideObjectAfterBuy::OnSpawned(GoodsHolder* /*holder*/) {
  engine::GameObject* object = _objNeedHide.Get();
  if (object != nullptr && object->ActiveSelf()) object->SetActive(false);
}

void HideObjectAfterBuy::OnAlreadyInit() {
  engine::GameObject* object = _objNeedHide.Get();
  const ZonePurchase* zone = _zonePurchase.Get();
  // Sets both states, so an object left hidden comes back when the zone restores locked.
  if (object != nullptr && zone != nullptr) object->SetActive(!zone->IsUnlocked);
}

}  // namespace Kestrolane
