#pragma once

#include <cstdint>

#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Opening the staff room shows the staff panel and grants 3 gems.
class OpenUIHRFirst : public BuyZoneStep {
 public:
  static constexpr int32_t kGems = 3;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override { FindBuyZone(); }
  void OnSpawned(GoodsHolder* holder) override;
};

}  // namespace Kestrolane
