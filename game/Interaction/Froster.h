#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/world/animation/Animator.h"
#include "game/Client/Client.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/StationPile.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

class ClientSpawner;
class Goods;
class Money;
class Player;
class Shelf;
class Table;
class ZonePurchase;

// The drink machine, beside the shelf that is its counter (isFroster). For every cup a customer
// takes, the machine first makes it in front of the customer; a customer with all its cups pays
// one price here, three bills onto the machine's own pile, and goes to a free table or leaves.
// The machine's animation and alarm follow the counter's cup count.
class Froster : public GoodsHolder {
 public:
  // Goods never enter the machine itself.
  bool TryAddGoods(Goods*) override { return false; }
  // Bills on the pile ≥ R × C × L of the pile layout (0 layers: always full).
  bool IsFull() override { return _pile.IsFull(); }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  // The counter's customer waits for `cup`: the cup goes to its point and is filled, and shows its
  // filled look 0.4 s before the counter hands it over.
  void OnClientWait(Goods* cup);
  // The idle or active animation, and the alarm exactly while no cup is left.
  void OnAmountGoodsChange(int32_t amount);
  // A cup the counter took back from a customer who left: its making is called off and it goes
  // back to its cell, at its own scale.
  void ReturnCup(Goods& cup);
  // One customer's payment of `price`, whatever the number of cups.
  void Pay(engine::Ref<Client> client, int32_t price);
  // The player stepped on the money area: a collection starts unless one runs. It runs to its end
  // even when the player steps off, lowering the held money by each amount it adds to the wallet.
  void EnterMoneyArea(engine::Ref<Player> player);
  void ExitMoneyArea() {}
  // Restores the pile: the held money and `amountVirtual` bills from the pool.
  void CreateMoney(int32_t amountMoney, int32_t amountVirtual);
  engine::Vector3 GetMoneyPosition() const { return _pile.NextPosition(); }

  // The first table of the counter's list that takes a customer, or null.
  Table* isHaveTableAvailable() const;
  static Client::TargetQueue GenerateTableTargets(Table* table, ClientSpawner* clientSpawner);
  // The first cup put on the counter in a store shows the next tutorial step.
  void CheckFillCupFirstTime();
  // One second from now, reveals the buy pad of `_zonePurchaseNext`.
  void ShowNextTut();
  // Scene-bound: fills the counter from the player's carried stack.
  void FillFroster();
  // Scene-bound: the player came near (true) or left; a machine that is not full shows its fill
  // hint exactly while the player is near.
  void OnPlayerComin(bool isComeIn);
  // A new copy of cup template `typeCup`, or null for an index outside the list.
  Goods* CreateGoods(int32_t typeCup);

  int32_t MoneyReal() const { return _pile.MoneyReal(); }
  const std::vector<engine::Ref<Money>>& Monies() const { return _pile.Monies(); }
  bool IsCollecting() const { return _pile.IsCollecting(); }
  bool IsPlayerNear() const { return isPlayerNear; }

  // The counter's cup count changed.
  engine::Event<int32_t> AmountGoodsChange;

  // Editor fields.
  engine::Ref<engine::Animator> _animtor;
  std::string _animIlde;
  std::string _animActive;
  std::vector<std::string> _animFill;
  std::vector<std::shared_ptr<const engine::Template>> ListGoodOfMachine;
  std::vector<engine::Ref<engine::GameObject>> _listPointGoods;
  float timeWaitMakeGood = 0.0f;
  engine::Ref<engine::GameObject> imageShowFill;
  engine::Ref<engine::GameObject> imageAlarm;
  ItemHolderOptions _moneyPositionOptions;
  std::shared_ptr<const engine::Template> _moneyPrefab;
  engine::Ref<ZonePurchase> _zonePurchaseNext;
  bool isHideCup = false;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_animtor", _animtor);
    v("_animIlde", _animIlde);
    v("_animActive", _animActive);
    v("_animFill", _animFill);
    v("ListGoodOfMachine", ListGoodOfMachine);
    v("_listPointGoods", _listPointGoods);
    v("timeWaitMakeGood", timeWaitMakeGood);
    v("imageShowFill", imageShowFill);
    v("imageAlarm", imageAlarm);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_moneyPrefab", _moneyPrefab);
    v("_zonePurchaseNext", _zonePurchaseNext);
    v("isHideCup", isHideCup);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Payment(engine::Ref<Client> client, int32_t price);
  void PlayState(const std::string& state);

  engine::Ref<Shelf> _shelf;
  bool isPlayerNear = false;
  StationPile _pile{*this, _moneyPositionOptions, _moneyPrefab, StationPile::Layout::Bounded};
};

}  // namespace Kestrolane
