#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"

namespace Kestrolane {

class Box;
class Client;
class Goods;
class IShelf;

// The pile of goods a person carries, bottom first. Each goods adds its own StepInventory to the
// height of the next free slot; taking one lowers the slot and the goods above it at once.
class Inventory : public GoodsHolder {
 public:
  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override { return CheckIsFull(); }
  bool CheckIsFull() const { return static_cast<int32_t>(_items.size()) == _capacity; }
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;

  // With a shelf: the topmost goods of `shelfType` the shelf has room for, left in the stack (the
  // caller removes it with RemoveGoods). Without one: the top goods, whatever its type, taken.
  Goods* GetGoods(Item::ShelfType shelfType, IShelf* shelf);
  // Takes a goods out of the stack and closes the gap at once.
  void RemoveGoods(Goods* goods);
  // Takes the topmost goods of the kind; the goods above it settle over 0.1 s.
  Goods* GetGoodsFollowType(Item::ItemType itemType);
  // Takes the goods out and destroys its object one frame later, if it still exists then.
  void RemoveAndDestroy(Goods* goods);
  // Destroys the carried box, if any, and everything carried, top first.
  void ResetInventory();
  // Carries `box` at the box point: parents it there and flies it in for `client`'s pose.
  void SetBox(Box* box, const Client* client);
  Box* CarriedBox() const;
  void ChangeCapacity(int32_t value) { _capacity = value; }
  // Raises Filled one unit above `position` (the cart stack's full badge).
  void ShowTextMax(engine::Vector3 position);
  // Raises ItemTaken (the cart stack's badge hides).
  void RemoveItem() { ItemTaken.Raise(); }

  int32_t Capacity() const { return _capacity; }
  // No goods and no box.
  bool IsEmpty() const;
  int32_t ItemsCount() const { return static_cast<int32_t>(_items.size()); }
  engine::Vector3 SpawnPosition() const { return _spawnPosition; }
  engine::Transform& ItemsHolder() const;
  const std::vector<engine::Ref<Goods>>& Items() const { return _items; }

  // Editor fields.
  engine::Ref<engine::GameObject> _itemsHolder;
  engine::Ref<engine::GameObject> _boxPoint;

  // The stack became full; the local position of the slot above the top, for the full badge.
  engine::Event<engine::Vector3> Filled;
  // Goods left the stack.
  engine::Event<> ItemTaken;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_capacity", _capacity);
    v("_itemsHolder", _itemsHolder);
    v("_boxPoint", _boxPoint);
    v("_step", _step);
  }

 protected:
  void Awake() override;

 private:
  // Lowers the goods from `index` to the top by the current step, over `duration`.
  void LowerFrom(int64_t index, float duration);
  int64_t IndexOf(const Goods* goods) const;

  int32_t _capacity = 0;
  float _step = 0.0f;
  std::vector<engine::Ref<Goods>> _items;
  engine::Vector3 _spawnPosition;
  engine::Ref<Box> _box;
};

}  // namespace Kestrolane
