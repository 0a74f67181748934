#pragma once

#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Marks a pad whose purchase is meant to show part of the display; it does nothing with it.
class WaitBuyZoneShowUI : public BuyZoneStep {
 public:
  template <class V>
  void VisitFields(V& v) {
    v("_buyZone", _buyZone);
  }

 protected:
  void OnSpawned(GoodsHolder* /*holder*/) override {}
};

}  // namespace Kestrolane
