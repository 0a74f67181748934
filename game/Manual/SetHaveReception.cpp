/*
 * Links a pay pad to its cash desk: while enabled it listens to the BuyZone on its own object, and
 * a payment first reaches the desk, then the zone's saved record.
 */
#include "game/Manual/SetHaveReception.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SetHaveReception::Awake() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void SetHaveReception::OnEnable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &SetHaveReception::OnSpawned);
}

void SetHaveReception::OnDisable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &SetHaveReception::OnSpawned);
}

void SetHaveReception::OnSpawned(GoodsHolder* /*holder*/) {
  if (Cashier* desk = cashier.Get()) desk->OnSetHaveReception();
  const ZonePurchase* zone = _zonePurchase.Get();
  SaveSystem* save = SaveSystem::Instance();
  // The desk has been told by now, so a missing zone or save system costs only the saved flag, not
  // the reception in this run.
  if (zone == nullptr || save == nullptr) return;
  UnlockableItemData* record = UnlockableItemData::FindById(save->Data.UnlockableItemsData, zone->Id());
  if (record == nullptr) {
    // The desk serves for this run; the next start finds no reception to restore.
    engine::Runtime::Current().GetLog().Error("SetHaveReception: no zone record with id " +
                                              std::to_string(zone->Id()));
    return;
  }
  // FindById points into the save's own list, so this edits the data that SaveData writes next.
  record->IsHaveReception = true;
  save->SaveData();
}

}  // namespace Kestrolane
