/*
 * Keeps two separate amounts for a station: the money held and the bills that show it. Payments
 * lay bills with TakeBills and raise the money with Credit, while Collect starts the one Serve
 * routine that drains both. Each bill's place follows from the entries already in the list, so
 * bills have to be placed one after another. Restore fills the same state without a report.
 */
#include "game/Interaction/StationPile.h"

#include <utility>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/Client/Client.h"
#include "game/Interaction/MoneyPile.h"
#include "game/Item/GoodsHolder.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

namespace {

constexpr int32_t kBillsPerPayment = 3;
constexpr float kCollectFlightSeconds = 0.1f;

}  // namespace

// The options and the template are kept as references, so the station's own fields have to outlive
// the pile.
StationPile::StationPile(GoodsHolder& station, const ItemHolderOptions& options,
                         const std::shared_ptr<const engine::Template>& billTemplate, Layout layout)
    : _station(station), _options(options), _billTemplate(billTemplate), _layout(layout) {}

bool StationPile::IsFull() const {
  return MoneyPile::IsFull(_options, static_cast<int64_t>(_monies.size()));
}

engine::Transform& StationPile::Start() const {
  engine::Transform* start = _options.StartItemPoint();
  return start != nullptr ? *start : _station.GetTransform();
}

engine::Vector3 StationPile::NextPosition() const {
  const engine::Vector3 origin = Start().Position();
  engine::Vector3 top = origin;
  // The newest living bill gives the top, but dead entries still count: with five entries and the
  // fifth gone, the fourth gives `top` while `count` is 5.
  for (auto it = _monies.rbegin(); it != _monies.rend(); ++it) {
    if (const Money* bill = it->Get()) {
      top = bill->TargetPosition();
      break;
    }
  }
  const auto count = static_cast<int64_t>(_monies.size());
  return _layout == Layout::Bounded ? MoneyPile::NextPosition(_options, count, top, origin)
                                    : MoneyPile::NextPositionNeverFull(_options, count, top, origin);
}

engine::Routine StationPile::TakeBills(engine::Ref<Client> client, float delay) {
  const engine::WaitForSeconds wait(delay);
  for (int32_t i = 0; i < kBillsPerPayment; ++i) {
    if (Client* payer = client.Get()) {
      const engine::Vector3 position = NextPosition();
      if (Money* bill = payer->RemoveMoney(&Start(), position, false)) {
        // NextPosition reads this target for the following bill, so it does not depend on where
        // this one currently is.
        bill->SetTargetPosition(position);
        _monies.emplace_back(bill);
      }
    }
    // The wait also follows the third bill, so the routine lasts three delays even when no bill
    // was given.
    co_await wait;
  }
}

void StationPile::Credit(int32_t price) {
  _moneyReal += price;
  Report();
}

void StationPile::Report() const {
  _station.MoneyInscrease.Raise(_moneyReal, static_cast<int32_t>(_monies.size()));
}

void StationPile::Collect(engine::Ref<Player> player) {
  // Two collections at once would both draw on the same bills and the same held money.
  if (_serveJob.IsRunning()) return;
  _serveJob = _station.StartRoutine(Serve(std::move(player)));
}

engine::Routine StationPile::Serve(engine::Ref<Player> player) {
  // The steps are heard inside this routine, which ends with the station that owns the pile.
  const engine::Action<int32_t> onStep = [this](int32_t added) {
    // With 500 held and a step of 200, 300 stays held and is reported at once.
    _moneyReal -= added;
    Report();
  };
  co_await _station.StartRoutine(ArcadeIdleHelper::ServeMoney(
      _station, _monies, std::move(player), _moneyReal, Start(), kCollectFlightSeconds, onStep));
  Report();
}

void StationPile::Restore(int32_t amountMoney, int32_t amountVirtual) {
  // The held money is replaced but bills are appended, so this expects an empty pile. Without a
  // template the money is still restored.
  _moneyReal = amountMoney;
  for (int32_t i = 0; i < amountVirtual && _billTemplate; ++i) {
    const engine::Vector3 position = NextPosition();
    Money* bill = vn::corelib::KPool::Get<Money>(_billTemplate->Name(), &Start());
    // No entry is added, so the next pass works out the same place again and leaves no gap.
    if (bill == nullptr) continue;
    bill->GetGameObject().SetActive(true);
    bill->GetTransform().SetPosition(position);
    bill->GetTransform().SetRotation(engine::Quaternion::Identity());
    bill->SetTargetPosition(position);
    _monies.emplace_back(bill);
  }
}

}  // namespace Kestrolane
