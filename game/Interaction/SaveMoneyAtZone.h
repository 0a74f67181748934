#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class GoodsHolder;
class ZonePurchase;

// Saves the money pile of the station on the same object into its zone's record whenever the
// station reports a change.
class SaveMoneyAtZone : public engine::Behaviour {
 public:
  void OnMoneyInscrease(int32_t value, int32_t amountVirtual);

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

  engine::Ref<GoodsHolder> _goodsHolder;
};

}  // namespace Kestrolane
