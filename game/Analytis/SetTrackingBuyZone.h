#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;
class ZonePurchase;

// A buy zone's funnel step: its start the first time the player steps on the pad (once per object
// life), its finish when the zone is bought, and for a shelf the "Purchase" event with the zone's
// price and the player's money.
class SetTrackingBuyZone : public engine::Behaviour {
 public:
  // The pad's entered and spawned notices, heard while enabled.
  void OnEnterZone();
  void OnSpawned(GoodsHolder* holder);

  ManagerAnalytics::StepName stepName = ManagerAnalytics::StepName::FirstOpen;

  template <class V>
  void VisitFields(V& v) {
    v("stepName", stepName);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _buyZone;
  engine::Ref<ZonePurchase> _zone;
  bool isFirstEnter = false;
  sharedvars::ScriptableInt* _playerGold = nullptr;
};

}  // namespace Kestrolane
