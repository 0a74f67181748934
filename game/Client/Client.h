#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/content/EnumValues.h"
#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/Collider.h"
#include "game/Player/Inventory.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Money;
class MoneyGenerator;

// One customer. It visits a queue of stations in order; the stations decide what happens at each
// visit and may hand it a new queue. A queue that runs out ends at the store's exit, the customer
// spawner. Customers are pooled: their fields keep their values into the next visit.
class Client : public engine::Behaviour {
 public:
  enum class TypeClient : int32_t {
    Normal = 0,
    Cart = 1,
  };
  friend constexpr std::array<TypeClient, 2> EnumValues(TypeClient) {
    return {TypeClient::Normal, TypeClient::Cart};
  }

  using TargetQueue = std::deque<engine::Ref<ITarget>>;

  // Keeps `targets` as the queue, builds the shopping list when it holds a shelf, and goes on to
  // the first station.
  void Init(TargetQueue targets);
  // Keeps `targets` as the queue and goes on to the first station.
  void InitCashier(TargetQueue targets);
  void InitTable(TargetQueue targets);
  // The next station of the queue, or the exit when the queue is empty.
  void SetNextTarget();
  // The walker has brought the customer to its point and turned it.
  void ReachedTarget();
  // Reports the shopping-list entry of the current shelf with `counter` taken, or that the
  // current station is not a shelf.
  void UpdateGoodsList(int32_t counter);
  // The line of the current station moved up: at a line station the walker chooses its point again.
  void UpdateCashierTargetPoint();
  // Whether `goodsTemplate` is on the shopping list, and how many are wanted.
  bool CheckGoodsInList(const std::shared_ptr<const engine::Template>& goodsTemplate,
                        int32_t& neededNumber) const;
  // Empties the goods stack.
  void ResetClient();
  // One bill from the customer's money emitter to `targetPosition` under `holder`; null when the
  // customer has no emitter or the pool gives none.
  Money* RemoveMoney(engine::Transform* holder, engine::Vector3 targetPosition, bool isDisableOnTarget);

  bool IsEmptyHand() const;
  Kestrolane::Inventory* Inventory() const { return _inventory.Get(); }
  engine::NavMeshAgent* Agent() const { return _agent.Get(); }
  engine::Collider* Collider() const { return _collider.Get(); }
  int32_t MaxNumberOfOneGoods() const { return _maxNumberOfOneGoods; }
  const TargetQueue& Targets() const { return _targets; }
  const std::map<std::shared_ptr<const engine::Template>, int32_t>& NeededGoods() const {
    return _neededGoods;
  }

  // The station the customer walks to or stands at (the first letter is the Cyrillic Es).
  engine::Ref<ITarget> СurrentTarget;
  bool IsReachedTarget = false;
  float disFreeToFree = 1.8f;
  float disFreeToHaveCart = 3.0f;
  float disHaveCartToHaveCart = 2.6f;
  float disHaveCartToFree = 1.4f;
  // The direction a cash-desk line grows behind the customer ahead.
  engine::Vector3 axis;
  TypeClient typeClient = TypeClient::Normal;
  engine::Ref<engine::GameObject> cartHolder;
  bool isHaveCart = false;
  // The shelf's routine handing this customer its goods.
  engine::RoutineHandle TempRoutine;

  engine::Event<ITarget*> TargetInited;
  engine::Event<engine::ui::Sprite, int32_t /*needed*/, int32_t /*taken*/> NeededGoodsChanged;
  engine::Event<ITarget*> GoodsTaken;
  engine::Event<Client*> ClientLeft;
  engine::Event<Client*, bool /*isChair*/> ClientSitting;
  engine::Event<Client*> CLientWaitAtShelf;
  engine::Event<> TakeCart;
  engine::Event<> RemoveCart;
  engine::Event<> SitAtSofa;
  engine::Event<> SitAtTable;

  template <class V>
  void VisitFields(V& v) {
    v("_inventory", _inventory);
    v("_maxNumberOfOneGoods", _maxNumberOfOneGoods);
    v("_agent", _agent);
    v("disFreeToFree", disFreeToFree);
    v("disFreeToHaveCart", disFreeToHaveCart);
    v("disHaveCartToHaveCart", disHaveCartToHaveCart);
    v("disHaveCartToFree", disHaveCartToFree);
    v("axis", axis);
    v("typeClient", typeClient);
    v("cartHolder", cartHolder);
    v("_moneyGenerator", _moneyGenerator);
  }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // One entry per shelf of the queue, keyed by the shelf's goods template.
  void BuildShoppingList();

  engine::Ref<Kestrolane::Inventory> _inventory;
  int32_t _maxNumberOfOneGoods = 1;
  engine::Ref<engine::NavMeshAgent> _agent;
  TargetQueue _targets;
  std::map<std::shared_ptr<const engine::Template>, int32_t> _neededGoods;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<MoneyGenerator> _moneyGenerator;
};

}  // namespace Kestrolane
