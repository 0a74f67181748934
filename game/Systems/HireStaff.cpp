/*
 * Pushes the levels of three upgrade rows onto the staff objects in listStaff. Start and OnDisable
 * attach and detach the same three handlers, and a raised row event leads to LoadStaff, LoadSpeed
 * or LoadCapacity, which read the level from the row again instead of using the event's argument.
 * LoadStaff ends with the other two, because speed and capacity reach active staff alone and a
 * member just switched on still needs both. Start loads at once, while Initialize also starts a
 * delayed load.
 */
#include "game/Systems/HireStaff.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "framework/Util/CollectionExtensions.h"
#include "game/AI/StaffMover.h"
#include "game/Player/Inventory.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/kit/Components/UpgradableItem.h"

namespace Kestrolane {
namespace {

using Velmorant::Util::CollectionExtensions;

// An unset row counts as level 0: no staff are hired, but speed and capacity still apply the
// configuration's entry for level 0.
int32_t LevelOf(const engine::Ref<UpgradableItem>& row) {
  const UpgradableItem* item = row.Get();
  return item != nullptr ? item->UpgradeLevel() : 0;
}

const UpgradeStaffConfig* StaffConfig() {
  Game* game = Game::instance();
  return game != nullptr ? game->StaffConfig.get() : nullptr;
}

// The entry of a staff configuration list for a level; a miss is logged with the list and the
// level, and the step is skipped.
template <class T>
bool TryGetLevelValue(const std::vector<T>& list, const char* listName, int32_t level, T& value) {
  if (CollectionExtensions::TryGetValue(&list, level, value)) return true;
  engine::Runtime::Current().GetLog().Error("HireStaff: UpgradeStaffConfig." + std::string(listName) +
                                            " has no entry for level " + std::to_string(level));
  return false;
}

// Removal is given a newly built Action, so it depends on the same object and method pair that was
// used when adding; keep the calls in Start and OnDisable in step.
void Subscribe(const engine::Ref<UpgradableItem>& row, engine::Action<int32_t> handler, bool add) {
  UpgradableItem* item = row.Get();
  if (item == nullptr) return;
  if (add) {
    item->OnUpgradeItem += handler;
  } else {
    item->OnUpgradeItem -= handler;
  }
}

}  // namespace

void HireStaff::Start() {
  Subscribe(_staffUpgradableItem, {this, &HireStaff::OnUpgradeStaff}, true);
  Subscribe(_speedStaffUpgradable, {this, &HireStaff::OnUpgradeSpeed}, true);
  Subscribe(_capacityStaffUpgradable, {this, &HireStaff::OnUpgradeCapacity}, true);
  LoadStaff();
}

void HireStaff::OnDisable() {
  Subscribe(_staffUpgradableItem, {this, &HireStaff::OnUpgradeStaff}, false);
  Subscribe(_speedStaffUpgradable, {this, &HireStaff::OnUpgradeSpeed}, false);
  Subscribe(_capacityStaffUpgradable, {this, &HireStaff::OnUpgradeCapacity}, false);
}

void HireStaff::Initialize() {
  StartRoutine(LoadStaffLater());
  LoadSpeed();
  LoadCapacity();
}

engine::Routine HireStaff::LoadStaffLater() {
  co_await engine::WaitForSeconds(2.0f);
  LoadStaff();
}

void HireStaff::LoadStaff() {
  const int32_t hired = LevelOf(_staffUpgradableItem);
  // The level is a count, so level 3 covers indices 0, 1 and 2. With two entries in the list,
  // index 2 is skipped and the first two are still activated.
  for (int32_t i = 0; i < hired; ++i) {
    if (CollectionExtensions::IsOutOfRange(listStaff, i)) continue;
    engine::GameObject* staff = listStaff[static_cast<size_t>(i)].Get();
    if (staff != nullptr && !staff->ActiveSelf()) staff->SetActive(true);
  }
  LoadSpeed();
  LoadCapacity();
}

void HireStaff::LoadSpeed() {
  const UpgradeStaffConfig* config = StaffConfig();
  float speed = 0.0f;
  if (config == nullptr || !TryGetLevelValue(config->speed, "speed", LevelOf(_speedStaffUpgradable), speed))
    return;
  for (const engine::Ref<engine::GameObject>& entry : listStaff) {
    engine::GameObject* staff = entry.Get();
    // Inactive members are passed over; they get the speed when LoadStaff activates them and calls
    // this method again.
    if (staff == nullptr || !staff->ActiveSelf()) continue;
    if (StaffMover* mover = staff->GetComponent<StaffMover>()) mover->ChangeSpeed.Raise(speed);
  }
}

void HireStaff::LoadCapacity() {
  const UpgradeStaffConfig* config = StaffConfig();
  int32_t capacity = 0;
  if (config == nullptr ||
      !TryGetLevelValue(config->capacity, "capacity", LevelOf(_capacityStaffUpgradable), capacity)) {
    return;
  }
  for (const engine::Ref<engine::GameObject>& entry : listStaff) {
    engine::GameObject* staff = entry.Get();
    if (staff == nullptr || !staff->ActiveSelf()) continue;
    if (Inventory* inventory = staff->GetComponent<Inventory>()) inventory->ChangeCapacity(capacity);
  }
}

// Counts one hire towards the daily quest per event, whatever the level; a scene without a quest
// system just loads the staff.
void HireStaff::OnUpgradeStaff(int32_t) {
  LoadStaff();
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::Hire, 1);
}

void HireStaff::OnUpgradeSpeed(int32_t) {
  LoadSpeed();
}

void HireStaff::OnUpgradeCapacity(int32_t) {
  LoadCapacity();
}

}  // namespace Kestrolane
