/*
 * Keeps a vertical stack of carried goods, plus at most one box that is tracked apart from it. Two
 * values describe the geometry: _spawnPosition is the local slot for the next goods, and _step is
 * the height last added or removed. Methods that take goods out set or reuse _step, lower the slot
 * by it, and let LowerFrom move the remaining goods down by the same amount. Filled and ItemTaken
 * tell listeners when the stack fills up and when something leaves it. Entries are weak in effect:
 * an object can be gone while its entry remains, so each is tested before use.
 */
#include "game/Player/Inventory.h"

#include <exception>
#include <stdexcept>

#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Box/Box.h"
#include "game/Interaction/IShelf.h"
#include "game/Item/Goods.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void Inventory::Awake() {
  // The first goods lands at the holder's own offset inside the holder.
  _spawnPosition = ItemsHolder().LocalPosition();
}

// Without a holder object the goods are parented to the inventory's own transform.
engine::Transform& Inventory::ItemsHolder() const {
  engine::GameObject* holder = _itemsHolder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

bool Inventory::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  // Tested with >= because ChangeCapacity can set a limit below the present count: with 5 goods
  // and a new capacity of 3, more goods are refused. A capacity of 0 refuses everything.
  if (static_cast<int32_t>(_items.size()) >= _capacity) return false;
  _items.emplace_back(goods);
  SetGoodsPosition(goods);
  // Raised after SetGoodsPosition, so listeners get the free slot above the new top and not the
  // slot just used.
  if (IsFull()) Filled.Raise(_spawnPosition);
  return true;
}

void Inventory::SetGoodsPosition(Goods* goods) {
  goods->GetTransform().SetParent(&ItemsHolder(), true);
  // The goods goes to the current slot before the slot is raised. Starting at y 0.2 with steps of
  // 0.3, the first lands at 0.2, the second at 0.5, and the slot is then 0.8.
  Move(goods, _spawnPosition);
  _step = goods->StepInventory;
  _spawnPosition.y += _step;
}

void Inventory::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveInLocalPosition(goods, targetPosition);
  goods->AddToInventory(_mover.Duration());
}

Goods* Inventory::GetGoods(Item::ShelfType shelfType, IShelf* shelf) {
  if (_items.empty()) return nullptr;
  if (shelf != nullptr) {
    // Searched from the top down, so the highest match is found first. Only _step changes here;
    // the stack and the slot wait for RemoveGoods.
    for (size_t i = _items.size(); i-- > 0;) {
      Goods* goods = _items[i].Get();
      if (goods == nullptr || goods->GetShelfType() != shelfType) continue;
      if (!shelf->IsCheckPositionAvailable(goods)) continue;
      _step = goods->StepInventory;
      return goods;
    }
    return nullptr;
  }
  Goods* top = _items.back().Get();
  _items.pop_back();
  if (top != nullptr) {
    _step = top->StepInventory;
    _spawnPosition.y -= _step;
  }
  ItemTaken.Raise();
  return top;
}

void Inventory::RemoveGoods(Goods* goods) {
  const int64_t index = IndexOf(goods);
  // The null test is needed beside the index: IndexOf(nullptr) would match an entry whose object
  // is gone.
  if (goods == nullptr || index < 0) {
    engine::Runtime::Current().GetLog().Error("Inventory: RemoveGoods of goods that is not in the stack");
    return;
  }
  _step = goods->StepInventory;
  _spawnPosition.y -= _step;
  // Runs before the erase, so the removed goods is moved too. Taking B from A, B, C lowers B and
  // C, and then B is erased.
  LowerFrom(index, 0.0f);
  _items.erase(_items.begin() + index);
  ItemTaken.Raise();
}

Goods* Inventory::GetGoodsFollowType(Item::ItemType itemType) {
  for (size_t i = _items.size(); i-- > 0;) {
    Goods* goods = _items[i].Get();
    if (goods == nullptr || goods->GetItemType() != itemType) continue;
    // The step of the goods last placed or taken, not the taken goods' own.
    _spawnPosition.y -= _step;
    _items.erase(_items.begin() + static_cast<int64_t>(i));
    // Runs after the erase, so index i now holds the goods that was above. Taking B from A, B, C
    // leaves C at index 1, and only C moves.
    LowerFrom(static_cast<int64_t>(i), 0.1f);
    ItemTaken.Raise();
    return goods;
  }
  return nullptr;
}

void Inventory::RemoveAndDestroy(Goods* goods) {
  if (goods == nullptr) return;
  try {
    _step = goods->StepInventory;
    _spawnPosition.y -= _step;
    const int64_t index = IndexOf(goods);
    LowerFrom(index, 0.0f);
    if (index >= 0) _items.erase(_items.begin() + index);
    // The delayed call holds a Ref and not a raw pointer, so it can tell whether the object was
    // destroyed in the meantime.
    engine::Ref<engine::GameObject> object(goods->GetGameObject());
    KAsync::DelayCall(
        [object] {
          if (engine::GameObject* target = object.Get()) engine::Object::Destroy(target);
        },
        0);
  } catch (const std::exception& error) {
    engine::Runtime::Current().GetLog().Error(std::string("Could not remove item in inventory: ") +
                                              error.what());
  }
}

// A carried box counts as well, so Player::IsEmptyHand is false with a box and no goods.
bool Inventory::IsEmpty() const {
  return _items.empty() && !_box;
}

Box* Inventory::CarriedBox() const {
  return _box.Get();
}

void Inventory::SetBox(Box* box, const Client* client) {
  // Null is ignored and leaves the present box in place.
  if (box == nullptr) return;
  _box = engine::Ref<Box>(box);
  engine::GameObject* point = _boxPoint.Get();
  engine::Transform& parent = point != nullptr ? point->GetTransform() : GetTransform();
  box->GetTransform().SetParent(&parent, true);
  box->MoveBox(parent.Position(), client);
}

void Inventory::ResetInventory() {
  if (Box* box = _box.Get()) engine::Object::Destroy(&box->GetGameObject());
  _box = {};
  // Counts down because both branches erase from _items: removing index 2 leaves 1 and 0 where
  // they were. The bounds test covers a list that has shrunk further.
  for (size_t i = _items.size(); i-- > 0;) {
    if (i >= _items.size()) continue;
    if (Goods* goods = _items[i].Get()) {
      RemoveAndDestroy(goods);
    } else {
      _items.erase(_items.begin() + static_cast<int64_t>(i));  // already gone
    }
  }
}

void Inventory::ShowTextMax(engine::Vector3 position) {
  Filled.Raise(position + engine::Vector3::Up());
}

void Inventory::LowerFrom(int64_t index, float duration) {
  for (int64_t i = index; i < static_cast<int64_t>(_items.size()); ++i) {
    if (i < 0) continue;
    Goods* goods = _items[static_cast<size_t>(i)].Get();
    if (goods == nullptr) continue;
    engine::Transform& transform = goods->GetTransform();
    tween::MoveY(transform, transform.Position().y - _step, duration);
  }
}

int64_t Inventory::IndexOf(const Goods* goods) const {
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i].Get() == goods) return static_cast<int64_t>(i);
  }
  return -1;
}

}  // namespace Kestrolane
