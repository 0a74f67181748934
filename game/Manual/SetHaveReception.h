#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class Cashier;
class GoodsHolder;
class ZonePurchase;

// When the reception's pay pad on the same object is paid, the desk gets its reception (it serves
// without the player) and the desk's zone record keeps it.
class SetHaveReception : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder* holder);

  // Editor fields.
  engine::Ref<Cashier> cashier;
  engine::Ref<ZonePurchase> _zonePurchase;

  template <class V>
  void VisitFields(V& v) {
    v("cashier", cashier);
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
