/*
 * Manages the line or pile of carts the player pushes, next to the goods in Inventory. Its limit
 * is copied from the player's Inventory, and its full and taken signals are sent through that
 * Inventory's events, so one badge serves both. Adding places the cart at _spawnPosition and moves
 * that slot along the stacking axis. Removal takes two calls: GetGoods sets _step from the top
 * cart, and RemoveGoods then moves the slot back by it. The first cart in and the last one out
 * change the figure's animator controller.
 */
#include "game/Player/ManagerCart.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void ManagerCart::Start() {
  _player = engine::Ref<Player>(GetComponent<Player>());
  ReadCapacity();
}

// If the player or its inventory is absent, the last known capacity stays in use.
void ManagerCart::ReadCapacity() {
  Player* player = _player.Get();
  if (player == nullptr) return;
  if (Kestrolane::Inventory* inventory = player->Inventory()) _capacity = inventory->Capacity();
}

engine::Transform& ManagerCart::ItemsHolder() const {
  engine::GameObject* holder = _itemsHolder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

bool ManagerCart::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  // Read again on each add, so a capacity changed since Start takes effect. The number limits each
  // stack separately: with 4, the player may have 4 goods and 4 carts.
  ReadCapacity();
  if (static_cast<int32_t>(_items.size()) >= _capacity) return false;
  // Called for each cart, but it only has an effect when the figure is not yet on the cart
  // controller.
  SwapController(playerCartController);
  _items.emplace_back(goods);
  if (AudioManager* audio = AudioManager::instance())
    audio->PlaySound(std::string(Constants::CollectObject), 1.0f);
  if (Game* game = Game::instance()) game->VibrationEffect();
  SetGoodsPosition(goods);
  // Comes after SetGoodsPosition, so the badge is placed from the next free slot.
  if (IsFull()) {
    if (Player* player = _player.Get(); player != nullptr && player->Inventory() != nullptr)
      player->Inventory()->ShowTextMax(_spawnPosition);
  }
  return true;
}

void ManagerCart::SetGoodsPosition(Goods* goods) {
  goods->GetTransform().SetParent(&ItemsHolder(), true);
  Move(goods, _spawnPosition);
  _step = goods->StepInventory;
  // With a step of 0.4 and the slot at the origin, a trolley's next slot is (0, 0.4, 0) and a cart
  // line's is (0, 0, 0.4).
  StackAxis() += _step;
}

void ManagerCart::Move(Goods* goods, engine::Vector3 targetPosition) {
  engine::Transform& transform = goods->GetTransform();
  tween::LocalRotate(transform, engine::Vector3::Zero(), 0.5f);
  tween::LocalMove(transform, targetPosition, 0.5f);
  goods->AddToInventory(0.5f);
}

Goods* ManagerCart::GetGoods() {
  if (_items.empty()) return nullptr;
  Goods* top = _items.back().Get();
  if (top != nullptr) _step = top->StepInventory;
  return top;
}

void ManagerCart::RemoveGoods(Goods* goods) {
  StackAxis() -= _step;
  // The list size stands for "not found": the lowering loop and the erase are then both skipped.
  size_t index = _items.size();
  for (size_t i = 0; i < _items.size(); ++i) {
    if (_items[i].Get() == goods) {
      index = i;
      break;
    }
  }
  for (size_t i = index; i < _items.size(); ++i) {
    if (Goods* cart = _items[i].Get()) {
      engine::Transform& transform = cart->GetTransform();
      tween::MoveY(transform, transform.Position().y - _step, 0.0f);
    }
  }
  if (index < _items.size()) _items.erase(_items.begin() + static_cast<int64_t>(index));
  // Tested after the erase, so the walking controller returns only once the last cart is gone.
  if (_items.empty()) SwapController(playerController);
  if (Player* player = _player.Get(); player != nullptr && player->Inventory() != nullptr)
    player->Inventory()->RemoveItem();
}

void ManagerCart::SwapController(const std::shared_ptr<const engine::AnimatorController>& controller) {
  engine::Animator* figure = animator.Get();
  // Leaving early when the controller is already set avoids a needless reset of the animator.
  if (figure == nullptr || figure->RuntimeAnimatorController() == controller) return;
  // Taking a controller resets the parameters.
  const bool speedUp = figure->GetBool(kIsSpeedUp);
  figure->SetRuntimeAnimatorController(controller);
  figure->SetBool(kIsSpeedUp, speedUp);
}

}  // namespace Kestrolane
