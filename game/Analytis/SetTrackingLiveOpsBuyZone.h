#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;
class ZonePurchase;

// A zone that opens a new stage: its purchase is reported as a "Purchase" of kind NewStage under
// `purchaseId`, with the zone's price and the player's money.
class SetTrackingLiveOpsBuyZone : public engine::Behaviour {
 public:
  // The pad's spawned notice, heard while enabled.
  void OnSpawned(GoodsHolder* holder);

  std::string purchaseId;

  template <class V>
  void VisitFields(V& v) {
    v("purchaseId", purchaseId);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _buyZone;
  engine::Ref<ZonePurchase> _zone;
  sharedvars::ScriptableInt* _playerGold = nullptr;
};

}  // namespace Kestrolane
