#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;
class ZonePurchase;

// When the pay pad on the same object is paid, shows another zone's pay pad.
class SetZoneOpenAfterBuy : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder* holder);

  // Editor field.
  engine::Ref<ZonePurchase> _zonePurchase;

  template <class V>
  void VisitFields(V& v) {
    v("_zonePurchase", _zonePurchase);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _buyZone;
};

}  // namespace Kestrolane
