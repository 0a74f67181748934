/*
 * Takes a customer through its queue of stations. An Init call stores the queue, and SetNextTarget
 * moves its front into the current target and raises TargetInited, which ClientMover answers by
 * walking there. ReachedTarget then raises the events that fit the station's type. The shopping
 * list and the goods limit outlive a single queue, so values set at one station shape a later one.
 */
#include "game/Client/Client.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/Collider.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/Wallet/Money.h"
#include "game/WorldMap/CustomerSpawner.h"
#include "game/WorldMap/StoreZone.h"

namespace Kestrolane {

void Client::Awake() {
  // The editor's rule: a bound below 2 is stored as 1.
  if (_maxNumberOfOneGoods < 2) _maxNumberOfOneGoods = 1;
  // References set in the editor win; the lookup only fills empty ones.
  if (!_inventory) _inventory = engine::Ref<Kestrolane::Inventory>(GetComponent<Kestrolane::Inventory>());
  if (!_agent) _agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
  _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

// Nothing in this class enables the agent again. Whoever reuses the customer has to, because
// ClientMover::Move sets no destination for a disabled agent.
void Client::OnDisable() {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
}

void Client::Init(TargetQueue targets) {
  _targets = std::move(targets);
  // The list has to exist before SetNextTarget, which takes the first station off the queue and
  // reports its wanted number from the list.
  BuildShoppingList();
  SetNextTarget();
}

void Client::InitCashier(TargetQueue targets) {
  _targets = std::move(targets);
  SetNextTarget();
}

void Client::InitTable(TargetQueue targets) {
  _targets = std::move(targets);
  SetNextTarget();
}

void Client::BuildShoppingList() {
  bool hasShelf = false;
  for (const engine::Ref<ITarget>& target : _targets) {
    if (dynamic_cast<Shelf*>(target.Get()) != nullptr) hasShelf = true;
  }
  // A queue without a shelf keeps the list of the last visit.
  if (!hasShelf) return;
  _neededGoods.clear();
  engine::RandomStream& random = engine::Runtime::Current().Random();
  for (const engine::Ref<ITarget>& target : _targets) {
    const Shelf* shelf = dynamic_cast<Shelf*>(target.Get());
    if (shelf == nullptr) continue;
    // The upper bound is exclusive, hence the + 1: a limit of 4 draws 2, 3 or 4, while a limit of
    // 0 or 1 gives exactly 1.
    const int32_t wanted = _maxNumberOfOneGoods < 2 ? 1 : random.Range(2, _maxNumberOfOneGoods + 1);
    // Two shelves with the same goods template share one entry, and the later draw replaces the
    // earlier.
    _neededGoods[shelf->Prefab()] = wanted;
  }
}

// Drops stations at the front that no longer exist, then falls back to the exit. Without an exit
// the current target stays as it was and no event is raised.
void Client::SetNextTarget() {
  while (!_targets.empty() && !_targets.front()) _targets.pop_front();
  if (_targets.empty()) {
    Game* game = Game::instance();
    ClientSpawner* exit = game != nullptr ? game->ClientSpawner() : nullptr;
    if (exit == nullptr) {
      engine::Runtime::Current().GetLog().Error("Client: no customer spawner to leave through");
      return;
    }
    _targets.push_back(engine::Ref<ITarget>(exit));
  }
  // The new station is stored and off the queue before the event, so a handler that reads the
  // customer sees the state after the step.
  СurrentTarget = _targets.front();
  _targets.pop_front();
  TargetInited.Raise(СurrentTarget.Get());
  UpdateGoodsList(0);
}

void Client::ReachedTarget() {
  IsReachedTarget = true;
  ITarget* current = СurrentTarget.Get();
  if (current == nullptr) return;
  if (dynamic_cast<ClientSpawner*>(current) != nullptr) {
    // The customer is reused, so the limit of 4 from a cart stand must not reach the next visit;
    // BuildShoppingList treats 0 as 1.
    _maxNumberOfOneGoods = 0;
    // Cart and goods go first, so listeners of ClientLeft get a customer already stripped of both.
    RemoveCart.Raise();
    if (Kestrolane::Inventory* inventory = _inventory.Get()) inventory->ResetInventory();
    ClientLeft.Raise(this);
    return;
  }
  if (auto* table = dynamic_cast<Table*>(current)) ClientSitting.Raise(this, table->isChair);
  if (dynamic_cast<Shelf*>(current) != nullptr) CLientWaitAtShelf.Raise(this);
  if (dynamic_cast<ParkCart*>(current) != nullptr) {
    // This counts from the next list built by Init; numbers already drawn stay. With 4, each shelf
    // then asks for 2 to 4 pieces.
    _maxNumberOfOneGoods = 4;
    CLientWaitAtShelf.Raise(this);
  }
  if (auto* booth = dynamic_cast<ExperienceBooth*>(current)) {
    if (booth->isSitAtTable) SitAtTable.Raise();
    if (booth->isSitAtSofa) SitAtSofa.Raise();
  }
  if (dynamic_cast<CustomerSpawner*>(current) != nullptr) {
    if (Kestrolane::Inventory* inventory = _inventory.Get()) inventory->ResetInventory();
    ClientLeft.Raise(this);
  }
}

void Client::UpdateGoodsList(int32_t counter) {
  ITarget* current = СurrentTarget.Get();
  if (auto* shelf = dynamic_cast<Shelf*>(current)) {
    const auto entry = _neededGoods.find(shelf->Prefab());
    // A shelf whose goods are not on the list reports 0 wanted.
    NeededGoodsChanged.Raise(shelf->Icon(), entry != _neededGoods.end() ? entry->second : 0, counter);
    return;
  }
  GoodsTaken.Raise(current);
}

// Raises TargetInited again for the same station, which makes ClientMover give up its point and
// take the first empty one, closing the gap in the line. Arrival is withdrawn until ReachedTarget
// runs again. Other stations are left alone.
void Client::UpdateCashierTargetPoint() {
  ITarget* current = СurrentTarget.Get();
  const auto* shelf = dynamic_cast<Shelf*>(current);
  const bool parkCart = dynamic_cast<ParkCart*>(current) != nullptr;
  const bool inLine = dynamic_cast<Cashier*>(current) != nullptr || (shelf != nullptr && shelf->isFroster) ||
                      parkCart || dynamic_cast<StoreZone*>(current) != nullptr;
  if (!inLine) return;
  if (parkCart) _maxNumberOfOneGoods = 4;
  IsReachedTarget = false;
  TargetInited.Raise(current);
}

bool Client::CheckGoodsInList(const std::shared_ptr<const engine::Template>& goodsTemplate,
                              int32_t& neededNumber) const {
  const auto entry = _neededGoods.find(goodsTemplate);
  // On false, neededNumber keeps the caller's value.
  if (entry == _neededGoods.end()) return false;
  neededNumber = entry->second;
  return true;
}

void Client::ResetClient() {
  if (Kestrolane::Inventory* inventory = _inventory.Get()) inventory->ResetInventory();
}

bool Client::IsEmptyHand() const {
  const Kestrolane::Inventory* inventory = _inventory.Get();
  // A customer without an inventory counts as empty-handed.
  return inventory == nullptr || inventory->IsEmpty();
}

Money* Client::RemoveMoney(engine::Transform* holder, engine::Vector3 targetPosition,
                           bool isDisableOnTarget) {
  MoneyGenerator* generator = _moneyGenerator.Get();
  if (generator == nullptr) return nullptr;
  engine::GameObject* bill = generator->MoveToTarget(holder, targetPosition, isDisableOnTarget);
  // A bill without a Money component also gives null, although it has already been sent off.
  return bill != nullptr ? bill->GetComponent<Money>() : nullptr;
}

}  // namespace Kestrolane
