#pragma once

#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Buying its zone offers the rating screen, once per installation ("showRateUs").
class SetActiveRateUs : public BuyZoneStep {
 public:
  static constexpr const char* kKey = "showRateUs";

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override { FindBuyZone(); }
  void OnSpawned(GoodsHolder* holder) override;
};

}  // namespace Kestrolane
