#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class GoodsHolder;
class ZonePurchase;

// Saves the dirt of the station on the same object into its zone's record whenever it changes.
class SaveStatusDirty : public engine::Behaviour {
 public:
  void OnTableDirty(bool isDirty);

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
  engine::Ref<GoodsHolder> _goodsHolder;
};

}  // namespace Kestrolane
