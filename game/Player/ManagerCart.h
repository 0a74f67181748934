#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/Animator.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

class Player;

// The carts or the trolley the player pushes, first taken first. A trolley piles its things up
// along local y; carts line up along local z. While it pushes anything the figure runs the cart
// controller; the "IsSpeedUp" bool survives both swaps of the controller.
class ManagerCart : public GoodsHolder {
 public:
  static constexpr const char* kIsSpeedUp = "IsSpeedUp";

  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override { return static_cast<int32_t>(_items.size()) == _capacity; }
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;

  // The top cart, left in place; the caller checks ItemsCount() first.
  Goods* GetGoods();
  // Takes the cart GetGoods returned.
  void RemoveGoods(Goods* goods);

  bool IsEmpty() const { return _items.empty(); }
  int32_t ItemsCount() const { return static_cast<int32_t>(_items.size()); }
  engine::Vector3 SpawnPosition() const { return _spawnPosition; }

  // Editor fields.
  engine::Ref<engine::GameObject> _itemsHolder;
  engine::Ref<engine::Animator> animator;
  std::shared_ptr<const engine::AnimatorController> playerController;
  std::shared_ptr<const engine::AnimatorController> playerCartController;
  std::string _moveCollectCart;
  bool isTrolly = false;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_capacity", _capacity);
    v("_itemsHolder", _itemsHolder);
    v("animator", animator);
    v("playerController", playerController);
    v("playerCartController", playerCartController);
    v("_moveCollectCart", _moveCollectCart);
    v("isTrolly", isTrolly);
  }

 protected:
  void Start() override;

 private:
  void ReadCapacity();
  // Gives the figure `controller` unless it has it, keeping "IsSpeedUp".
  void SwapController(const std::shared_ptr<const engine::AnimatorController>& controller);
  engine::Transform& ItemsHolder() const;
  float& StackAxis() { return isTrolly ? _spawnPosition.y : _spawnPosition.z; }

  int32_t _capacity = 0;
  engine::Vector3 _spawnPosition;
  float _step = 0.0f;
  std::vector<engine::Ref<Goods>> _items;
  engine::Ref<Player> _player;
};

}  // namespace Kestrolane
