#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/Item/Item.h"

namespace Kestrolane {

// An item that is sold and carried: a product, a drink-machine cup, a cart or a piece of garbage.
class Goods : public Item {
 public:
  // The height the goods adds to a carried stack, and the layer step of table and booth grids.
  float StepInventory = 0.0f;
  // A paying customer whose first goods has this is sent to a table to eat.
  bool IsEatAtTable = false;

  // A carried stack received the goods; the value is the stack's flight time.
  engine::Event<float> AddedToInventory;
  // A shelf or the cart stand received the goods; the value is its flight time.
  engine::Event<float> AddedToShelf;
  // The drink machine has filled the cup.
  engine::Event<> GoodsComplete;

  int32_t Price() const { return _price; }
  // Editor field; templates set it.
  void SetPrice(int32_t price) { _price = price; }

  void AddToInventory(float duration) { AddedToInventory.Raise(duration); }
  void AddToShelf(float duration) { AddedToShelf.Raise(duration); }
  void OnGoodsComplete() { GoodsComplete.Raise(); }

  template <class V>
  void VisitFields(V& v) {
    Item::VisitFields(v);
    v("_price", _price);
    v("StepInventory", StepInventory);
    v("IsEatAtTable", IsEatAtTable);
  }

 private:
  int32_t _price = 0;
};

}  // namespace Kestrolane
