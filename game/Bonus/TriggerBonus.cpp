/*
 * Runs a pickup that expires on a timer and makes its offer while the player stands in its
 * trigger. Entering starts waitToShow, which halts the countdown and opens the panel after the
 * delay; leaving undoes both. The panel gets GrantAction, which leads to HideTriggerBonus, where
 * the kind's event is dispatched and the object destroyed. `isCountDown` links the two sides: the
 * routine and the exit handler set it, Update obeys it.
 */
#include "game/Bonus/TriggerBonus.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Bonus/BonusStaffCleaner.h"
#include "game/Bonus/PanelBonus.h"
#include "game/Player/Player.h"
#include "game/Systems/Game.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void TriggerBonus::Start() {
  ShowTriggerBonus();
  isCountDown = true;
  // Without a config the time is 0, so the first Update with a positive frame time destroys the
  // pickup.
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
  // A visit of 0.1 s ends inside the 0.25 s delay; unless the routine is stopped, the panel would
  // open after the player has left.
  StopRoutine(_waitToShow);
  // The countdown goes on from what was left, not from the full duration: paused at 8 s, it
  // resumes at 8 s.
  isCountDown = true;
  HidePanel();
}

engine::Routine TriggerBonus::waitToShow() {
  isCountDown = false;
  co_await engine::WaitForSeconds(kShowDelaySeconds);
  ShowPanel();
}

namespace {

// Gives null without a UIManager or for a value outside the three kinds; ShowPanel and HidePanel
// then do nothing.
PanelBonus* OfferPanel(ManagerBonus::TypeBonus type) {
  const UIManager* hud = UIManager::Instance();
  if (hud == nullptr) return nullptr;
  switch (type) {
    case ManagerBonus::TypeBonus::Money:
      return hud->PanelBonusMoney.Get();
    case ManagerBonus::TypeBonus::Speed:
      return hud->PanelBonusSpeed.Get();
    case ManagerBonus::TypeBonus::StaffCleaner:
      return hud->PanelStaffCleaner.Get();
  }
  return nullptr;
}

}  // namespace

void TriggerBonus::ShowPanel() {
  if (PanelBonus* panel = OfferPanel(typeBonus)) panel->ShowUI(GrantAction());
}

void TriggerBonus::HidePanel() {
  if (PanelBonus* panel = OfferPanel(typeBonus)) panel->HideUI();
}

engine::Action<> TriggerBonus::GrantAction() {
  return [pickup = engine::Ref<TriggerBonus>(this)] {
    if (TriggerBonus* live = pickup.Get()) live->HideTriggerBonus();
  };
}

void TriggerBonus::HideTriggerBonus() {
  const Game* game = Game::instance();
  // Only the two timed kinds need the config; money is dispatched without it.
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
  // The panel is not closed here, because PanelBonus::Grant hides it right after the action
  // returns.
  engine::Object::Destroy(&GetGameObject());
}

}  // namespace Kestrolane
