#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class GoodsGenerator;

// Refills the generator on the same object each time it reports too many empty points.
class AutoFillGoods : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnNeedFillGoods();

  engine::Ref<GoodsGenerator> goodsGenerator;
};

}  // namespace Kestrolane
