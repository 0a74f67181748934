#pragma once

#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Buying the marked shelf zone stores "AlreadyHaveShelfFirst" for this store.
class SetAlreadyHaveShelfFirst : public BuyZoneStep {
 public:
  static constexpr const char* kKey = "AlreadyHaveShelfFirst";

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override { FindBuyZone(); }
  void OnSpawned(GoodsHolder* holder) override;
};

}  // namespace Kestrolane
