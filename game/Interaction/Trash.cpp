/*
 * Empties a carrier's stack into the bin. A collider entering the trigger is tried first as a
 * cleaner, then as the player; either one starts a FillTrash routine on its own inventory, which
 * takes goods out one by one and hands each to TryAddGoods to fly and be destroyed. The player has
 * a single routine handle, while cleaners share a list with one entry each, so that several can
 * empty their stacks at once. Leaving the trigger stops the routine of whoever left.
 * CheckFillGarbageFirst runs before each goods is binned, but acts once per store level.
 */
#include "game/Interaction/Trash.h"

#include <stdexcept>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffCleaner.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/NotImplementedError.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

engine::ui::Sprite Trash::Icon() const {
  throw NotImplementedError("Trash.Icon");
}

const std::vector<engine::Ref<ClientTargetPoint>>& Trash::ClientTargetPoints() const {
  throw NotImplementedError("Trash.ClientTargetPoints");
}

bool Trash::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  engine::Transform* start = _options.StartItemPoint();
  const engine::Vector3 target = start != nullptr ? start->Position() : GetTransform().Position();
  engine::Transform& transform = goods->GetTransform();
  // Leaves the carrier's hierarchy first, or the carrier's movement would drag the goods along
  // during its jump to a world position.
  transform.SetParent(nullptr, true);
  const engine::Ref<Goods> item(goods);
  tween::Jump(transform, target, 2.0f, 1, _mover.Duration()).OnComplete([item] {
    if (Goods* landed = item.Get()) engine::Object::Destroy(landed->GetGameObject());
  });
  return true;
}

void Trash::OnTriggerEnter(engine::Collider& other) {
  if (StaffCleaner* cleaner = other.GetComponent<StaffCleaner>()) {
    StartFillTrash(*cleaner);
    _entered.Raise();
    return;
  }
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  StartFillTrash(player->Inventory());
  _entered.Raise();
}

void Trash::OnTriggerExit(engine::Collider& other) {
  if (StaffCleaner* cleaner = other.GetComponent<StaffCleaner>()) {
    const engine::Ref<StaffCleaner> leaving(cleaner);
    // One pass stops and drops the leaving cleaner's entry and also sweeps out entries whose
    // routine has ended. With A running and B finished, A leaving empties the list.
    std::erase_if(_fillTrashJobStaff, [this, &leaving](CleanerJob& entry) {
      if (entry.cleaner != leaving) return !entry.job.IsRunning();
      StopRoutine(entry.job);
      return true;
    });
    return;
  }
  if (other.GetComponent<Player>() == nullptr) return;
  _exited.Raise();
  StopRoutine(_fillTrashJob);
}

void Trash::StartFillTrash(Inventory* inventory) {
  // Checked before the stop, so a missing inventory leaves a running routine alone.
  if (inventory == nullptr) return;
  StopRoutine(_fillTrashJob);
  _fillTrashJob = StartRoutine(FillTrash(engine::Ref<Inventory>(inventory), {}));
}

void Trash::StartFillTrash(StaffCleaner& cleaner) {
  Inventory* inventory = cleaner.Inventory();
  if (inventory == nullptr) return;
  const engine::Ref<StaffCleaner> own(cleaner);
  // Drops this cleaner's earlier entry first, so that entering again does not leave two routines
  // drawing on the same stack.
  std::erase_if(_fillTrashJobStaff, [this, &own](CleanerJob& entry) {
    if (entry.cleaner != own) return !entry.job.IsRunning();
    StopRoutine(entry.job);
    return true;
  });
  _fillTrashJobStaff.push_back({own, StartRoutine(FillTrash(engine::Ref<Inventory>(inventory), own))});
}

engine::Routine Trash::FillTrash(engine::Ref<Inventory> inventory, engine::Ref<StaffCleaner> staffCleaner) {
  // The player overload passes an empty reference. Sound and vibration are for the player alone
  // and come once per run, not once per goods.
  const bool fromPlayer = staffCleaner.IsNull();
  if (const Inventory* stack = inventory.Get(); stack != nullptr && !stack->IsEmpty() && fromPlayer) {
    if (AudioManager* audio = AudioManager::instance())
      audio->PlaySound(std::string(Constants::ThrowTrash), 1.0f);
    if (const Game* game = Game::instance()) game->VibrationEffect();
  }
  const SaveSystem* save = SaveSystem::Instance();
  const std::string level = std::to_string(save != nullptr ? save->LevelGame : 0);
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  while (true) {
    Inventory* stack = inventory.Get();
    if (stack == nullptr) co_return;
    Goods* goods = stack->GetGoods(Item::ShelfType::None, nullptr);
    if (goods == nullptr) co_return;
    CheckFillGarbageFirst(level);
    TryAddGoods(goods);
    if (StaffCleaner* cleaner = staffCleaner.Get(); cleaner != nullptr && stack->IsEmpty()) {
      cleaner->CheckTableDirty();
      co_return;
    }
    co_await delay;
    // Resolved again because the inventory may have been destroyed during the wait.
    stack = inventory.Get();
    if (stack == nullptr || stack->IsEmpty()) co_return;
    co_await engine::WaitForNextFrame();
  }
}

void Trash::CheckFillGarbageFirst(const std::string& level) {
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  const std::string fillKey = std::string(Constants::FillGarbageFirst) + level;
  // With level 2 both keys end in 2. Fill 0 and collect 1 goes on; fill 0 and collect 0 returns
  // with nothing written, so a later goods is tested again.
  if (preferences.GetInt(fillKey) != 0 ||
      preferences.GetInt(std::string(Constants::CollectTrashFirst) + level) != 1)
    return;
  if (const Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->HideArrow();
  }
  preferences.SetInt(fillKey, 1);
  preferences.Flush();
  if (ZonePurchase* next = _zoneOpenNext.Get()) next->ShowObjectBuyZone();
}

}  // namespace Kestrolane
