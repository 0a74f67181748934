/*
 * Looks up the BuyZone once in Awake() and keeps an empty handler on its Spawned event while
 * enabled; without a BuyZone nothing is subscribed.
 */
#include "game/UI/SetActiveBtnQuest.h"

#include "game/Interaction/BuyZone.h"

namespace Kestrolane {

void SetActiveBtnQuest::Awake() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void SetActiveBtnQuest::OnEnable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &SetActiveBtnQuest::OnSpawned);
}

void SetActiveBtnQuest::OnDisable() {
  if (BuyZone* area = _buyZone.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &SetActiveBtnQuest::OnSpawned);
}

}  // namespace Kestrolane
