/*
 * Lays a one-time pile of bills and, when the player touches it, pays out its value and switches
 * the object off. Start decides by a stored per-level flag whether there is a pile at all;
 * OnTriggerEnter then starts Collect, the routine that pays. Two stored keys carry the state
 * across restarts: the amount paid so far, and the collected flag that takes its place at the end.
 */
#include "game/Interaction/MoneyHolder.h"

#include <algorithm>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Interaction/MoneyPile.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/UIManager.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

namespace {

constexpr float kTutorialDelaySeconds = 2.5f;
constexpr float kFlightSeconds = 0.1f;
constexpr const char* kShowWalletView = "ShowWalletView";

}  // namespace

// The level is part of the key, so level 2 gives "TakeMoneyFreeFirst2"; without a SaveSystem
// instance the level comes from the static LastLevelGame.
std::string MoneyHolder::TakeMoneyFreeFirstKey() {
  const SaveSystem* save = SaveSystem::Instance();
  const int32_t level = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  return "TakeMoneyFreeFirst" + std::to_string(level);
}

std::string MoneyHolder::TakeMoneyFreePaidKey() {
  const SaveSystem* save = SaveSystem::Instance();
  const int32_t level = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  return "TakeMoneyFreePaid" + std::to_string(level);
}

bool MoneyHolder::IsFull() {
  return MoneyPile::IsFull(_moneyPositionOptions, static_cast<int64_t>(_monies.size()));
}

void MoneyHolder::Start() {
  if (engine::Runtime::Current().Preferences().GetInt(TakeMoneyFreeFirstKey()) != 0) {
    GetGameObject().SetActive(false);
    return;
  }
  const engine::Transform* startPoint = _moneyPositionOptions.StartItemPoint();
  const engine::Vector3 start = startPoint != nullptr ? startPoint->Position() : GetTransform().Position();
  // The bills are only the look of the pile: a value of 100 lays 100 / 3 = 33 of them, while
  // Collect pays by `_moneyValue`. After an interrupted collection the full number is laid again
  // although less is owed.
  if (_moneyTemplate)
    MoneyPile::Lay(_moneyPositionOptions, _moneyTemplate->Name(), _moneyValue / 3, GetTransform(), start,
                   _monies);
  StartRoutine(ShowTutorial());
}

// The controller is looked up again after the delay because it may be gone by then; the completed
// event does not depend on that second lookup.
engine::Routine MoneyHolder::ShowTutorial() {
  if (TutorialSteps::Controller() == nullptr) co_return;
  co_await engine::WaitForSeconds(kTutorialDelaySeconds);
  if (SystemTutorial* tutorial = TutorialSteps::Controller())
    tutorial->AddTargetToQueue(GetTransform(), _txtManual, false, true, false);
  if (ManagerCustomEvent* events = ManagerCustomEvent::instance())
    events->SentEventTutorialStepCompleted(_idManual, _txtManual);
}

void MoneyHolder::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  // Without the running check a second contact would start another Collect, which would work out
  // and pay the same remainder again.
  if (player == nullptr || _serveJob.IsRunning()) return;
  _serveJob = StartRoutine(Collect(engine::Ref<Player>(player)));
}

engine::Routine MoneyHolder::Collect(engine::Ref<Player> player) {
  if (ManagerAnalytics* analytics = ManagerAnalytics::instance()) analytics->SendFunnel_Start(_stepName);
  engine::Transform* startPoint = _moneyPositionOptions.StartItemPoint();
  engine::Transform& start = startPoint != nullptr ? *startPoint : GetTransform();
  // Each step the wallet gets is saved as paid in the same frame, so wallet plus what the pile still
  // owes stays the pile's value through a crash at any frame.
  const std::string paidKey = TakeMoneyFreePaidKey();
  // With a value of 300 and 120 stored as paid, 180 is owed; the lower bound of 0 covers a stored
  // amount above the value.
  const int32_t owed = std::max(_moneyValue - engine::Runtime::Current().Preferences().GetInt(paidKey), 0);
  const engine::Action<int32_t> onStep = [paidKey](int32_t added) {
    engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
    preferences.SetInt(paidKey, preferences.GetInt(paidKey) + added);
    preferences.Flush();
  };
  co_await StartRoutine(
      ArcadeIdleHelper::ServeMoney(*this, _monies, player, owed, start, kFlightSeconds, onStep));
  while (!_monies.empty()) co_await engine::WaitForNextFrame();
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    if (engine::GameObject* cashier = _cashier.Get()) tutorial->SetPosition(cashier->GetTransform(), false);
  }
  if (ManagerCustomEvent* events = ManagerCustomEvent::instance())
    events->SentEventTutorialStepCompleted(_idManualAfterBuy, _manualAfterBuy);
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  if (preferences.GetInt(kShowWalletView) == 0) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowUIWalletView();
    preferences.SetInt(kShowWalletView, 1);
  }
  // The flag and the deletion share one flush. A stop before it leaves the full amount under the
  // paid key, so the next collection owes 0.
  preferences.SetInt(TakeMoneyFreeFirstKey(), 1);
  preferences.DeleteKey(paidKey);
  preferences.Flush();
  if (ManagerAnalytics* analytics = ManagerAnalytics::instance()) analytics->SendFunnel_Finish(_stepName);
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane
