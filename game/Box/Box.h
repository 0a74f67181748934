#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Item/GoodsHolder.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

class Client;
class Goods;

// A packing box: the cash desk packs a customer's goods in it, the delivery station an order's.
// It grows first (IsBoxSpawn), takes goods into the cells of its layout, closes (IsBoxClose) and
// flies to whoever carries it away. Only the first four goods stay visible.
class Box : public GoodsHolder {
 public:
  static constexpr size_t kVisibleGoods = 4;

  // Always takes the goods.
  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override;
  // Parents the goods to the box's goods holder and flies it to its cell (the money pile rule in
  // the box's own space); AddGoodsToBox follows once the flight time has passed in real time.
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;

  // Flies the box to `targetPosition` (world space) and tells its animation the customer's pose.
  void MoveBox(engine::Vector3 targetPosition, const Client* client);
  void Pack() { GoodsPacked.Raise(); }
  // The end of the close animation.
  void Close() { IsBoxClose = true; }
  void CompleteSpawn() { IsBoxSpawn = true; }

  const std::vector<engine::Ref<Goods>>& GoodsInBox() const { return _goods; }

  bool IsBoxSpawn = false;
  bool IsBoxClose = false;
  engine::Event<> GoodsPacked;
  engine::Event<float /*duration*/, bool /*inCart*/> Moved;
  engine::Event<> AddGoodsToBox;

  // Editor fields.
  ItemHolderOptions _options;
  engine::Ref<engine::GameObject> _goodsHolder;
  float _moveToClientDuration = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_goodsHolder", _goodsHolder);
    v("_moveToClientDuration", _moveToClientDuration);
  }

 private:
  engine::Transform& GoodsParent();

  std::vector<engine::Ref<Goods>> _goods;
  tween::Tween _moveTween;
};

}  // namespace Kestrolane
