/*
 * Builds a pile of bills when the object starts and pays it out when a player enters the trigger.
 * Start fills `_monies`; OnTriggerEnter later hands that same list to the serving routine together
 * with the full `_moneyValue`. Once that routine has ended, the object is switched off.
 */
#include "game/Bonus/CreateMoney.h"

#include "engine/core/Transform.h"
#include "engine/world/physics/Collider.h"
#include "game/Interaction/MoneyPile.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

namespace {

constexpr float kFlightSeconds = 0.1f;

}  // namespace

bool CreateMoney::IsFull() {
  return MoneyPile::IsFull(_moneyPositionOptions, static_cast<int64_t>(_monies.size()));
}

engine::Transform& CreateMoney::StartPoint() {
  engine::Transform* start = _moneyPositionOptions.StartItemPoint();
  return start != nullptr ? *start : GetTransform();
}

engine::Vector3 CreateMoney::GetMoneyPosition() const {
  const engine::Transform* startPoint = _moneyPositionOptions.StartItemPoint();
  const engine::Vector3 start = startPoint != nullptr ? startPoint->Position() : GetTransform().Position();
  // Stacks on the place where the last bill is due to rest, not on where it is at this moment.
  const engine::Vector3 top = _monies.empty() ? start : _monies.back()->TargetPosition();
  return MoneyPile::NextPosition(_moneyPositionOptions, static_cast<int64_t>(_monies.size()), top, start);
}

void CreateMoney::MoveMoney(int32_t price) {
  if (!_moneyPrefab) return;
  engine::Transform& start = StartPoint();
  // Integer division drops the remainder: a price of 10 lays 3 bills and a price of 2 lays none,
  // while Serve still passes on the full `_moneyValue`.
  MoneyPile::Lay(_moneyPositionOptions, _moneyPrefab->Name(), price / 3, start, start.Position(), _monies);
}

void CreateMoney::Start() {
  MoveMoney(_moneyValue);
}

void CreateMoney::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  // A second entry while the pile is being paid would pay it again.
  if (player == nullptr || _serveJob.IsRunning()) return;
  _serveJob = StartRoutine(Serve(engine::Ref<Player>(player)));
}

engine::Routine CreateMoney::Serve(engine::Ref<Player> player) {
  co_await StartRoutine(
      ArcadeIdleHelper::ServeMoney(*this, _monies, player, _moneyValue, StartPoint(), kFlightSeconds));
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane
