/*
 * Marks the desk as worked while the player is inside the trigger and closes the first-sale
 * tutorial step. Two stored flags steer that step: the desk sets the first when a customer
 * arrives, and FinishTutorial sets the second. CheckTutorial runs when the player enters and again
 * on the desk's first-customer event, so the two may come in either order.
 */
#include "game/Interaction/CashierPosition.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Interaction/Cashier.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

constexpr float kFinishDelaySeconds = 2.0f;
constexpr const char* kSellGoodFirst = "SellGoodFirst";
constexpr const char* kSellGoodDone = "SellGoodDone";

}  // namespace

void CashierPosition::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  Cashier* cashier = _cashier.Get();
  if (cashier == nullptr) return;
  // Set before the event, so that Entered listeners already find the desk worked.
  cashier->SetIsCashier(true);
  cashier->EnterAreaPosition();
  CheckTutorial();
}

void CashierPosition::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (Cashier* cashier = _cashier.Get()) {
    cashier->SetIsCashier(false);
    cashier->ExitAreaPosition();
  }
}

void CashierPosition::OnDestroy() {
  if (Cashier* cashier = _cashier.Get())
    cashier->OnClientFirstEnter -= engine::Action<>(this, &CashierPosition::CheckTutorial);
}

void CashierPosition::CheckTutorial() {
  Cashier* cashier = _cashier.Get();
  if (cashier == nullptr) return;
  const engine::Action<> self(this, &CashierPosition::CheckTutorial);
  const engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // Removing before adding keeps at most one subscription, however often the player steps on the
  // spot.
  cashier->OnClientFirstEnter -= self;
  if (preferences.GetInt(kSellGoodFirst) == 1 && preferences.GetInt(kSellGoodDone) == 0) {
    StartRoutine(FinishTutorial());
    return;
  }
  cashier->OnClientFirstEnter += self;
}

engine::Routine CashierPosition::FinishTutorial() {
  co_await engine::WaitForSeconds(kFinishDelaySeconds);
  if (Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->HideArrow();
  }
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // Stored only after the delay, so a game closed during it finds the step still open next time.
  preferences.SetInt(kSellGoodDone, 1);
  preferences.Flush();
}

}  // namespace Kestrolane
