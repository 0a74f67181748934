#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;
class ZonePurchase;

// Buying one zone opens another: when the pad is paid, the other zone opens without payment.
class UnlockCommon : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder* holder);

  // Editor fields.
  engine::Ref<ZonePurchase> _zonePurchase;
  engine::Ref<BuyZone> _buyZone;

  template <class V>
  void VisitFields(V& v) {
    v("_zonePurchase", _zonePurchase);
    v("_buyZone", _buyZone);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane
