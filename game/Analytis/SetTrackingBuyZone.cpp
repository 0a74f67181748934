/*
 * Listens to the BuyZone on its own object and turns the entered notice into a funnel start and
 * the spawned notice into a funnel finish, plus a purchase event for shelves. Awake finds the
 * references first; OnEnable and OnDisable then add and remove the same two handlers.
 */
#include "game/Analytis/SetTrackingBuyZone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Shelf.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SetTrackingBuyZone::Awake() {
  _buyZone = engine::Ref<BuyZone>(GetComponent<BuyZone>());
  _zone = engine::Ref<ZonePurchase>(GetGameObject().GetComponentInParent<ZonePurchase>(true));
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
}

void SetTrackingBuyZone::OnEnable() {
  if (BuyZone* zone = _buyZone.Get()) {
    zone->Entered() += engine::Action<>(this, &SetTrackingBuyZone::OnEnterZone);
    zone->Spawned += engine::Action<GoodsHolder*>(this, &SetTrackingBuyZone::OnSpawned);
  }
}

void SetTrackingBuyZone::OnDisable() {
  if (BuyZone* zone = _buyZone.Get()) {
    zone->Entered() -= engine::Action<>(this, &SetTrackingBuyZone::OnEnterZone);
    zone->Spawned -= engine::Action<GoodsHolder*>(this, &SetTrackingBuyZone::OnSpawned);
  }
}

void SetTrackingBuyZone::OnEnterZone() {
  // The flag is not cleared on disable, so enabling the object again does not allow a second
  // start.
  if (isFirstEnter) return;
  isFirstEnter = true;
  if (ManagerAnalytics* analytics = ManagerAnalytics::instance())
    analytics->SendFunnel_Start(ManagerAnalytics::ToString(stepName));
}

void SetTrackingBuyZone::OnSpawned(GoodsHolder* holder) {
  if (ManagerAnalytics* analytics = ManagerAnalytics::instance())
    analytics->SendFunnel_Finish(ManagerAnalytics::ToString(stepName));
  ManagerCustomEvent* events = ManagerCustomEvent::instance();
  // The cast gives null for a null holder as well as for other goods, so both stop here, after the
  // funnel finish has been sent.
  if (events == nullptr || dynamic_cast<Shelf*>(holder) == nullptr) return;
  events->SentEventPurchase(ManagerCustomEvent::PurchaseType::Shelf,
                            std::string(ManagerAnalytics::ToString(stepName)),
                            ManagerCustomEvent::PurchaseCurrenyType::Money, _zone ? _zone->Price() : 0,
                            _playerGold != nullptr ? _playerGold->Value() : 0);
}

}  // namespace Kestrolane
