#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "game/Item/ItemMoverToTargetPosition.h"

namespace Kestrolane {

class Goods;

// Every station and carrier that holds items: it gives an offered item a cell of its own layout and
// flies it there with its mover. Money-taking holders report their money, and holders that get
// dirty report that, through the events below; the zone glue saves them.
class GoodsHolder : public engine::Behaviour {
 public:
  // The money held changed: the real amount now held and the number of bills now on the pile.
  engine::Event<int32_t /*value*/, int32_t /*amountVirtual*/> MoneyInscrease;
  // The holder became dirty (true) or clean again (false).
  engine::Event<bool /*isDirty*/> TableDirty;

  ItemMoverToTargetPosition& Mover() { return _mover; }
  const ItemMoverToTargetPosition& Mover() const { return _mover; }

  // With room: places the goods in its cell (SetGoodsPosition), starts its flight (Move), keeps it
  // and returns true. Without room it takes nothing.
  virtual bool TryAddGoods(Goods* goods) = 0;
  // Whether the holder can take no more; each holder has its own rule.
  virtual bool IsFull() = 0;
  // The holder's cell rule for the goods; it ends by calling Move.
  virtual void SetGoodsPosition(Goods* goods) = 0;
  // The flight of the goods to `targetPosition`.
  virtual void Move(Goods* goods, engine::Vector3 targetPosition) = 0;
  // Called when the holder's zone is bought or unlocked; nothing by default.
  virtual void ShowEffectOpenZone() {}

  template <class V>
  void VisitFields(V& v) {
    v("_mover", _mover);
  }

 protected:
  ItemMoverToTargetPosition _mover;
};

}  // namespace Kestrolane
