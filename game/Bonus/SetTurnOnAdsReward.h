#pragma once

#include "game/Bonus/ManagerBonus.h"
#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Marks the pay pad whose purchase is meant to turn a rewarded bonus on; it listens to the pad's
// purchase and does nothing with it.
class SetTurnOnAdsReward : public BuyZoneStep {
 public:
  // Editor fields.
  ManagerBonus::TypeBonus _typeBonus = ManagerBonus::TypeBonus::Money;

  template <class V>
  void VisitFields(V& v) {
    v("_typeBonus", _typeBonus);
  }

 protected:
  void Awake() override { FindBuyZone(); }
  void OnSpawned(GoodsHolder* /*holder*/) override {}
};

}  // namespace Kestrolane
