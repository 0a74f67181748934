#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"
#include "engine/ui/Sprite.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Interaction/StationPile.h"
#include "game/Item/GoodsHolder.h"
#include "game/Model/ClientWaitAtCashier.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Box;
class Client;
class ClientSpawner;
class Money;
class Player;
class Table;
class ZonePurchase;

// The cash desk. Its customer points are its line: point 0 (the payment point) is where the
// customer is served, the others are the waiting places in order. A served customer's goods are
// packed into a box (or, for food eaten at a table, paid one unit each and the customer sent to a
// table); three bills fly onto the desk's pile, which the player collects from the money area.
class Cashier : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  engine::ui::Sprite Icon() const override { return _icon; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  // A desk has no staff points; nothing asks it for them.
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override;
  // A desk never takes goods from a carrier.
  bool IsCheckPositionAvailable(Goods*) override { return false; }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  void ShowEffectOpenZone() override;

  // Any point of the line is empty.
  bool IsAvailable() const;
  void InitTable(std::vector<engine::Ref<Table>> tables, engine::Ref<ClientSpawner> clientSpawner);
  // Restores the pile: the held money and `amountVirtual` bills from the pool.
  void CreateMoney(int32_t amountMoney, int32_t amountVirtual);
  // Restores the saved line half a second from now.
  void Init();
  void OnSetHaveReception();
  // The empty points of the line.
  int32_t CountPointEmpty() const;

  // The player stepped on the money area: a collection starts unless one runs. It runs to its end
  // even when the player steps off, lowering the held money by each amount it adds to the wallet.
  void EnterMoneyArea(engine::Ref<Player> player);
  void ExitMoneyArea() {}
  // The player stepped on or off the working spot.
  void EnterAreaPosition();
  void ExitAreaPosition();
  void SetIsCashier(bool isCashier) { _isCashier = isCashier; }
  bool IsCashier() const { return _isCashier; }

  int32_t MoneyReal() const { return _pile.MoneyReal(); }
  const std::vector<engine::Ref<Money>>& Monies() const { return _pile.Monies(); }
  bool IsCollecting() const { return _pile.IsCollecting(); }
  // The next place on the pile.
  engine::Vector3 NextMoneyPosition() const { return _pile.NextPosition(); }

  engine::Event<> HaveReception;
  engine::Event<Client*> ClientPaid;
  engine::Event<> SellGoodFirst;
  engine::Event<> OnClientFirstEnter;
  bool isPayment = false;
  bool isHaveReception = false;
  engine::Ref<Client> tempClient;

  // Editor fields.
  ItemHolderOptions _moneyPositionOptions;
  engine::ui::Sprite _icon;
  engine::Ref<ClientTargetPoint> _paymentPoint;
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::shared_ptr<const engine::Template> _boxTemplate;
  engine::Ref<engine::GameObject> _boxPoint;
  std::shared_ptr<const engine::Template> _moneyTemplate;
  // The zone that owns this desk; it keeps the line in the save.
  engine::Ref<Kestrolane::ZonePurchase> ZonePurchase;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_icon", _icon);
    v("_paymentPoint", _paymentPoint);
    v("_clientWaitPoints", _clientWaitPoints);
    v("_boxTemplate", _boxTemplate);
    v("_boxPoint", _boxPoint);
    v("_moneyTemplate", _moneyTemplate);
    v("ZonePurchase", ZonePurchase);
  }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool IsServed(const Client& client) const;
  bool IsOnPaymentPoint(const Client& client) const;
  void StartService(Client& client);
  void Beep() const;
  engine::Transform& BoxParent();

  engine::Routine FormBox(engine::Ref<Client> client);
  engine::Routine PackingBox(engine::Ref<Box> box, engine::Ref<Client> client, int32_t price);
  engine::RoutineHandle Pay(engine::Ref<Client> client, int32_t price, engine::Ref<Table> table);
  engine::Routine MoveMoney(int32_t price, engine::Ref<Client> client, engine::Ref<Table> table);
  engine::Routine WaitToInit();
  // One saved line customer back on `point` with one goods of its saved kind; false when none
  // could be spawned.
  bool RestoreClient(const ClientWaitAtCashier& record, ClientTargetPoint& point);

  engine::Event<> _entered;
  engine::Event<> _exited;
  engine::RoutineHandle _serviceRoutine;
  bool _isCashier = false;
  std::vector<engine::Ref<Table>> _tables;
  engine::Ref<ClientSpawner> _clientSpawner;
  // Seconds between two bills of a payment.
  float _timeMoveMoney = 0.0f;
  std::optional<engine::WaitForSeconds> _delayMove;
  StationPile _pile{*this, _moneyPositionOptions, _moneyTemplate, StationPile::Layout::Bounded};
};

}  // namespace Kestrolane
