/*
 * Places pickups at random spawn points, with an interval for each kind. Awake registers the
 * instance and copies the intervals from the config, so it has to run before a loop is switched
 * on. The loops wait first and spawn afterwards, so the first pickup comes one interval after the
 * TurnOn call. They all end in SpawnBonus, which uses up a working list of points per kind; the
 * development key draws from the same list as the cleaner loop.
 */
#include "game/Bonus/ManagerBonus.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Kestrolane {

namespace {

struct ManagerBonusStatics {
  engine::Ref<ManagerBonus> instance;
};

ManagerBonusStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerBonusStatics>();
}

// One interval of a spawn routine; at least a frame, so a missing interval cannot spin.
engine::Routine WaitInterval(float seconds) {
  if (seconds > 0.0f) {
    co_await engine::WaitForSeconds(seconds);
  } else {
    co_await engine::WaitForNextFrame();
  }
}

}  // namespace

ManagerBonus* ManagerBonus::Instance() {
  return Statics().instance.Get();
}

void ManagerBonus::Awake() {
  if (!Statics().instance) Statics().instance = engine::Ref<ManagerBonus>(this);
  if (_bonusRewardConfig) {
    // Money and speed run on the same configured interval; only the cleaner has its own.
    _intervalRVMoney = _bonusRewardConfig->intervalReward;
    _intervalRVSpeed = _bonusRewardConfig->intervalReward;
    _intervalRVStaffCleaner = _bonusRewardConfig->intervalStaffCleaner;
  } else {
    engine::Runtime::Current().GetLog().Error(
        "ManagerBonus: no BonusRewardConfig; pickups come every frame once switched on");
  }
}

void ManagerBonus::OnDestroy() {
  // A spawner that never got the slot must leave it alone, or its destruction would unregister the
  // live one.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ManagerBonus::Update() {
  // Development builds place a cleaner pickup on the C key.
  if (!Velmorant::BuildTools::BuildSetting::IS_DEV()) return;
  if (engine::input::Input::Current().GetKeyboard().WasPressedThisFrame(engine::input::Key::C))
    SpawnBonus(_listPointStaffCleaner, _listTempPointStaffCleaner, _bonusStaffCleaner);
}

void ManagerBonus::TurnOnRewardMoney() {
  StartRoutine(SetRewardMoney());
}

void ManagerBonus::TurnOnRewardSpeed() {
  StartRoutine(SetRewardSpeed());
}

void ManagerBonus::TurnOnHireStaffCleaner() {
  if (isHaveRewardStaffCleaner) StartRoutine(SetHireStaffCleaner());
}

engine::Routine ManagerBonus::SetRewardMoney() {
  while (true) {
    co_await WaitInterval(_intervalRVMoney);
    SpawnBonus(_listPointMoney, _listTempPointMoney, _bonusMoney);
  }
}

engine::Routine ManagerBonus::SetRewardSpeed() {
  while (true) {
    co_await WaitInterval(_intervalRVSpeed);
    SpawnBonus(_listPointSpeed, _listTempPointSpeed, _bonusSpeed);
  }
}

engine::Routine ManagerBonus::SetHireStaffCleaner() {
  while (true) {
    co_await WaitInterval(_intervalRVStaffCleaner);
    SpawnBonus(_listPointStaffCleaner, _listTempPointStaffCleaner, _bonusStaffCleaner);
  }
}

void ManagerBonus::SpawnBonus(const std::vector<engine::Ref<engine::GameObject>>& listTrans,
                              std::vector<engine::Ref<engine::GameObject>>& listTempTrans,
                              const std::vector<std::shared_ptr<const engine::Template>>& objBonus) {
  // With three points, three calls use each point once in random order and the fourth call copies
  // the full list again. The last point of one pass can therefore be the first of the next.
  if (listTempTrans.empty()) listTempTrans = listTrans;
  // Still empty after the refill means the kind has no points at all; the draw and the erase below
  // need at least one entry.
  if (listTempTrans.empty()) return;
  engine::RandomStream& random = engine::Runtime::Current().Random();
  const int32_t index = random.Range(0, static_cast<int32_t>(listTempTrans.size()));
  engine::GameObject* point = listTempTrans[static_cast<size_t>(index)].Get();
  if (!objBonus.empty() && point != nullptr) {
    const int32_t pick = random.Range(0, static_cast<int32_t>(objBonus.size()));
    if (const engine::Template* bonus = objBonus[static_cast<size_t>(pick)].get())
      engine::Instantiate(*bonus, point->GetTransform().Position(), point->GetTransform().Rotation());
  }
  // A point whose object is gone is dropped as well, so it costs one interval without a pickup and
  // the pass moves on.
  listTempTrans.erase(listTempTrans.begin() + index);
}

}  // namespace Kestrolane
