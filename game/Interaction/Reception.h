#pragma once

#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

// The reception bought for a cash desk: a station that holds nothing and plays the upgrade effect
// when its zone is bought or unlocked.
class Reception : public GoodsHolder {
 public:
  // The effect's height above the reception.
  static constexpr float kEffectRise = 0.1f;

  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override { return false; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}
  // "FX_Upgrade" from the effect pool, 0.1 above the reception, without a parent.
  void ShowEffectOpenZone() override;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
  }
};

}  // namespace Kestrolane
