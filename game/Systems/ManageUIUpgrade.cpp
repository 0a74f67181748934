/*
 * Carries the levels of two upgrade rows over to the player's mover and inventory. Initialize
 * applies both values once, and the handlers attached in Start apply one again after its row is
 * upgraded, then count the upgrade for the daily quest. The level is read from the row at that
 * moment, so the handlers ignore the event's argument.
 */
#include "game/Systems/ManageUIUpgrade.h"

#include "framework/Util/CollectionExtensions.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerMover.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/kit/Components/UpgradableItem.h"

namespace Kestrolane {
namespace {

using Velmorant::Util::CollectionExtensions;

// Null while there is no Game; both callers then leave the player's values as they are.
const UpgradePlayerConfig* PlayerConfig() {
  Game* game = Game::instance();
  return game != nullptr ? game->PlayerConfig.get() : nullptr;
}

}  // namespace

void ManageUIUpgrade::Start() {
  if (UpgradableItem* speed = _speedStaffUpgradable.Get())
    speed->OnUpgradeItem += {this, &ManageUIUpgrade::OnUpgradeSpeed};
  if (UpgradableItem* capacity = _capacityStaffUpgradable.Get()) {
    capacity->OnUpgradeItem += {this, &ManageUIUpgrade::OnUpgradeCapacity};
  }
}

// Mirrors Start with the same object and method pairs, so that no row keeps a handler pointing at
// this component after it is disabled.
void ManageUIUpgrade::OnDisable() {
  if (UpgradableItem* speed = _speedStaffUpgradable.Get())
    speed->OnUpgradeItem -= {this, &ManageUIUpgrade::OnUpgradeSpeed};
  if (UpgradableItem* capacity = _capacityStaffUpgradable.Get()) {
    capacity->OnUpgradeItem -= {this, &ManageUIUpgrade::OnUpgradeCapacity};
  }
}

void ManageUIUpgrade::Initialize() {
  ChangeSpeed();
  ChangeCapacity();
}

void ManageUIUpgrade::ChangeSpeed() {
  const UpgradePlayerConfig* config = PlayerConfig();
  const UpgradableItem* row = _speedStaffUpgradable.Get();
  PlayerMover* mover = _playerMover.Get();
  float speed = 0.0f;
  // The value is applied only when the configuration, the row and the mover are all present; the
  // level then serves directly as the index, so level 0 takes the first speed.
  if (config == nullptr || row == nullptr || mover == nullptr) return;
  if (!CollectionExtensions::TryGetValue(&config->speed, row->UpgradeLevel(), speed)) return;
  if (mover->ChangeSpeed.HasListeners()) mover->ChangeSpeed.Raise(speed);
}

void ManageUIUpgrade::ChangeCapacity() {
  const UpgradePlayerConfig* config = PlayerConfig();
  const UpgradableItem* row = _capacityStaffUpgradable.Get();
  Player* player = _player.Get();
  int32_t capacity = 0;
  if (config == nullptr || row == nullptr || player == nullptr) return;
  if (!CollectionExtensions::TryGetValue(&config->capacity, row->UpgradeLevel(), capacity)) return;
  if (Inventory* inventory = player->Inventory()) inventory->ChangeCapacity(capacity);
}

// The quest amount grows by one even when ChangeSpeed found no entry for the level and changed
// nothing.
void ManageUIUpgrade::OnUpgradeSpeed(int32_t) {
  ChangeSpeed();
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::Upgrade, 1);
}

void ManageUIUpgrade::OnUpgradeCapacity(int32_t) {
  ChangeCapacity();
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::Upgrade, 1);
}

}  // namespace Kestrolane
