#include "game/Bonus/TriggerBonus.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Bonus/BonusStaffCleaner.h"
#include "game/Player/Player.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

void TriggerBonus::Start() {
  ShowTriggerBonus();
  isCountDown = true;
  _duration = _bonusRewardConfig ? _bonusRewardConfig->durationOfReward : 0.0f;
}

void TriggerBonus::Update() {
  if (!isCountDown) return;
  _duration -= engine::Runtime::Current().GetTime().DeltaTime();
  if (_duration < 0.0f) engine::Object::Destroy(&GetGameObject());
}

void TriggerBonus::ShowTriggerBonus() {
  if (engine::GameObject* model = _itemSpeed.Get())
    model->SetActive(typeBonus == ManagerBonus::TypeBonus::Speed);
  if (engine::GameObject* model = _itemMoney.Get())
    model->SetActive(typeBonus == ManagerBonus::TypeBonus::Money);
  if (engine::GameObject* model = _itemStaffCleaner.Get())
    model->SetActive(typeBonus == ManagerBonus::TypeBonus::StaffCleaner);
}

void TriggerBonus::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  _waitToShow = StartRoutine(waitToShow());
}

void TriggerBonus::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  StopRoutine(_waitToShow);
  isCountDown = true;
  HidePanel();
}

engine::Routine TriggerBonus::waitToShow() {
  isCountDown = false;
  co_await engine::WaitForSeconds(kShowDelaySeconds);
  ShowPanel();
}

void TriggerBonus::ShowPanel() {}

void TriggerBonus::HidePanel() {}

engine::Action<> TriggerBonus::GrantAction() {
  return [pickup = engine::Ref<TriggerBonus>(this)] {
    if (TriggerBonus* live = pickup.Get()) live->HideTriggerBonus();
  };
}

void TriggerBonus::HideTriggerBonus() {
  const Game* game = Game::instance();
  const GameConfig* config = game != nullptr ? game->GameConfig.get() : nullptr;
  switch (typeBonus) {
    case ManagerBonus::TypeBonus::Money:
      vn::corelib::KEvent::Dispatch(Player::ADD_MONEY, moneyReward, true);
      break;
    case ManagerBonus::TypeBonus::Speed:
      if (config != nullptr) vn::corelib::KEvent::Dispatch("SHOW_SEGWAY", config->timeBonusSegway);
      break;
    case ManagerBonus::TypeBonus::StaffCleaner:
      if (config != nullptr)
        vn::corelib::KEvent::Dispatch(BonusStaffCleaner::SHOW_STAFF_CLEANER, config->timeHireStaffCleaner);
      break;
  }
  engine::Object::Destroy(&GetGameObject());
}

}  // namespace Kestrolane
