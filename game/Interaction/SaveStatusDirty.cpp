/*
 * Forwards a holder's TableDirty event to the zone: Awake finds the holder, and the subscription
 * lasts from OnEnable to OnDisable.
 */
#include "game/Interaction/SaveStatusDirty.h"

#include "game/Item/GoodsHolder.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SaveStatusDirty::Awake() {
  _goodsHolder = engine::Ref<GoodsHolder>(GetComponent<GoodsHolder>());
}

void SaveStatusDirty::OnEnable() {
  if (GoodsHolder* holder = _goodsHolder.Get())
    holder->TableDirty += engine::Action<bool>(this, &SaveStatusDirty::OnTableDirty);
}

void SaveStatusDirty::OnDisable() {
  if (GoodsHolder* holder = _goodsHolder.Get())
    holder->TableDirty -= engine::Action<bool>(this, &SaveStatusDirty::OnTableDirty);
}

// The flag goes on as it came, true or false; without a zone the change is not saved.
void SaveStatusDirty::OnTableDirty(bool isDirty) {
  if (ZonePurchase* zone = _zonePurchase.Get()) zone->SaveStatusDirty(isDirty);
}

}  // namespace Kestrolane
