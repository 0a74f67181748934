/*
 * Reports the purchase of a stage zone when its BuyZone announces a spawn. Awake finds the pad,
 * the price source and the player's money; the handler is attached only while the component is
 * enabled.
 */
#include "game/Analytis/SetTrackingLiveOpsBuyZone.h"

#include "engine/core/GameObject.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Interaction/BuyZone.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SetTrackingLiveOpsBuyZone::Awake() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
  _zone = engine::Ref<ZonePurchase>(GetGameObject().GetComponentInParent<ZonePurchase>(true));
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
}

void SetTrackingLiveOpsBuyZone::OnEnable() {
  if (BuyZone* zone = _buyZone.Get())
    zone->Spawned += engine::Action<GoodsHolder*>(this, &SetTrackingLiveOpsBuyZone::OnSpawned);
}

void SetTrackingLiveOpsBuyZone::OnDisable() {
  if (BuyZone* zone = _buyZone.Get())
    zone->Spawned -= engine::Action<GoodsHolder*>(this, &SetTrackingLiveOpsBuyZone::OnSpawned);
}

void SetTrackingLiveOpsBuyZone::OnSpawned(GoodsHolder* /*holder*/) {
  ManagerCustomEvent* events = ManagerCustomEvent::instance();
  if (events == nullptr) return;
  // Price and money are read at the moment of the notice, and each falls back to 0 when its source
  // was not found. The holder's type plays no part, unlike in SetTrackingBuyZone.
  events->SentEventPurchase(ManagerCustomEvent::PurchaseType::NewStage, purchaseId,
                            ManagerCustomEvent::PurchaseCurrenyType::Money, _zone ? _zone->Price() : 0,
                            _playerGold != nullptr ? _playerGold->Value() : 0);
}

}  // namespace Kestrolane
