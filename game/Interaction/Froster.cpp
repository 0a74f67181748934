/*
 * Animates a machine that fills cups for the Shelf on the same object, and takes the customers'
 * payments. The shelf's ClientWait event sends a cup to its place and schedules its completion,
 * while AmountGoodsChange switches the machine between its idle and active states. Payment is a
 * separate routine: bills first, then the credit, then a free table for the customer or
 * Game::OnClientPaid. Subscriptions are paired in OnEnable and OnDisable, and ReturnCup undoes
 * what OnClientWait has started on a cup.
 */
#include "game/Interaction/Froster.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/GameUtil.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kCupFlightSeconds = 0.3f;
constexpr float kCupJumpPower = 3.0f;
// A cup shows its filled look this long before the customer takes it.
constexpr float kCompleteBeforeHandOver = 0.4f;
constexpr float kShowNextTutDelay = 1.0f;

// Ties a kind of cup to the machine's lists: `point` indexes _listPointGoods and `fill` indexes
// _animFill.
struct CupPlace {
  int32_t point;  // -1: no point of its own, the world origin
  size_t fill;
};

CupPlace PlaceOf(Item::ItemType kind) {
  switch (kind) {
    case Item::ItemType::FrosterRed:
      return {0, 0};
    case Item::ItemType::FrosterBlue:
      return {1, 1};
    case Item::ItemType::FrosterGreen:
      return {2, 2};
    default:
      // An unlisted kind still plays the first fill animation, although it has no point.
      return {-1, 0};
  }
}

// Used as a key suffix, so each store has its own first-fill entry; at level 2 the key ends in
// "2". Without a save system the index is 0.
std::string StoreIndex() {
  const SaveSystem* save = SaveSystem::Instance();
  return std::to_string(save != nullptr ? save->LevelGame : 0);
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

void Froster::OnEnable() {
  AmountGoodsChange += engine::Action<int32_t>(this, &Froster::OnAmountGoodsChange);
  // Cached so that OnDisable unsubscribes from the same shelf it subscribed to here.
  _shelf = engine::Ref<Shelf>(GetComponent<Shelf>());
  if (Shelf* shelf = _shelf.Get()) shelf->ClientWait += engine::Action<Goods*>(this, &Froster::OnClientWait);
}

void Froster::OnDisable() {
  AmountGoodsChange -= engine::Action<int32_t>(this, &Froster::OnAmountGoodsChange);
  if (Shelf* shelf = _shelf.Get()) shelf->ClientWait -= engine::Action<Goods*>(this, &Froster::OnClientWait);
}

void Froster::Start() {
  ShowObject(imageShowFill, false);
}

void Froster::PlayState(const std::string& state) {
  if (engine::Animator* animator = _animtor.Get()) animator->Play(engine::Animator::StringToHash(state));
}

// --- Cups -----------------------------------------------------------------------------------------

void Froster::OnClientWait(Goods* cup) {
  if (cup == nullptr) return;
  const CupPlace place = PlaceOf(cup->GetItemType());
  engine::Transform& transform = cup->GetTransform();
  if (isHideCup) {
    // A hidden cup shrinks to nothing at once and makes no jump; the delayed call below brings it
    // back to full size just before completing it.
    tween::Scale(transform, 0.0f, 0.0f);
  } else {
    // Stays the world origin when the kind has no point, the list is too short or the point object
    // is gone.
    engine::Vector3 target{};
    if (place.point >= 0 && static_cast<size_t>(place.point) < _listPointGoods.size()) {
      if (const engine::GameObject* point = _listPointGoods[static_cast<size_t>(place.point)].Get())
        target = point->GetTransform().Position();
    }
    tween::Jump(transform, target, kCupJumpPower, 1, kCupFlightSeconds);
  }
  tween::LocalRotate(transform, {0, 0, 0}, kCupFlightSeconds);
  // An empty list means a machine without fill animations and is accepted silently; a list too
  // short for this kind is logged as an error.
  if (!_animFill.empty()) {
    if (place.fill < _animFill.size()) {
      PlayState(_animFill[place.fill]);
    } else {
      engine::Runtime::Current().GetLog().Error("Froster " + GetGameObject().Name() + ": no _animFill " +
                                                std::to_string(place.fill));
    }
  }
  // With timeWaitMakeGood at 2.0 the cup completes after 1.6 seconds; values under 0.4 are clamped
  // to no delay.
  const float delay = std::max(0.0f, timeWaitMakeGood - kCompleteBeforeHandOver);
  // Cup and machine are held as Refs because either can be destroyed during the delay. The id
  // comes from the cup's object, so that ReturnCup can cancel this call.
  tween::DelayedCall(delay, [self = engine::Ref<Froster>(this), filled = engine::Ref<Goods>(cup)] {
    Goods* live = filled.Get();
    const Froster* machine = self.Get();
    if (live == nullptr || machine == nullptr) return;
    if (machine->isHideCup) tween::Scale(live->GetTransform(), 1.0f, 0.0f);
    live->OnGoodsComplete();
  }).SetId(tween::TweenId(cup->GetGameObject()));
}

void Froster::ReturnCup(Goods& cup) {
  // Two kills are needed: the completion call is registered under the cup's id, while the jump,
  // turn and scale act on its transform. A surviving call would complete a cup already returned.
  tween::Kill(tween::TweenId(cup.GetGameObject()));
  tween::KillTarget(cup.GetTransform());
  // Set after the kills so no running tween overwrites it; a hidden cup may still be at scale
  // zero.
  cup.GetTransform().SetLocalScale({1, 1, 1});
}

void Froster::OnAmountGoodsChange(int32_t amount) {
  PlayState(amount < 1 ? _animIlde : _animActive);
  ShowObject(imageAlarm, amount == 0);
}

Goods* Froster::CreateGoods(int32_t typeCup) {
  // Gives null for an index outside the list, and below also for an unset template or one without
  // a Goods component, so callers must check.
  if (typeCup < 0 || static_cast<size_t>(typeCup) >= ListGoodOfMachine.size()) return nullptr;
  const std::shared_ptr<const engine::Template>& prefab = ListGoodOfMachine[static_cast<size_t>(typeCup)];
  return prefab ? engine::Instantiate(*prefab).GetComponent<Goods>() : nullptr;
}

// --- Filling and the player ----------------------------------------------------------------------

void Froster::CheckFillCupFirstTime() {
  GameUtil::CheckAndExecute(std::string(Constants::FillFrosterFirst) + StoreIndex(), 0,
                            [this] { ShowNextTut(); });
}

void Froster::ShowNextTut() {
  // Captures the zone's reference and not the machine, so the call still works if the machine is
  // destroyed within the second.
  tween::DelayedCall(kShowNextTutDelay, [next = _zonePurchaseNext] {
    if (ZonePurchase* zone = next.Get()) zone->ShowObjectBuyZone();
  });
}

void Froster::FillFroster() {
  if (Shelf* shelf = _shelf.Get()) shelf->FillGoods();
  CheckFillCupFirstTime();
}

void Froster::OnPlayerComin(bool isComeIn) {
  isPlayerNear = isComeIn;
  Shelf* shelf = _shelf.Get();
  if (shelf != nullptr && shelf->IsFull()) return;
  ShowObject(imageShowFill, isPlayerNear);
}

// --- Payment --------------------------------------------------------------------------------------

Table* Froster::isHaveTableAvailable() const {
  const Shelf* shelf = _shelf.Get();
  if (shelf == nullptr || !shelf->Tables()) return nullptr;
  // The first available table in list order wins; destroyed entries are skipped.
  for (const engine::Ref<Table>& table : *shelf->Tables()) {
    if (table && table->IsAvailable()) return table.Get();
  }
  return nullptr;
}

Client::TargetQueue Froster::GenerateTableTargets(Table* table, ClientSpawner* clientSpawner) {
  // The table goes ahead of the spawner in the queue. The spawner may be null when the shelf is
  // gone.
  return {engine::Ref<ITarget>(table), engine::Ref<ITarget>(clientSpawner)};
}

void Froster::Pay(engine::Ref<Client> client, int32_t price) {
  StartRoutine(Payment(std::move(client), price));
}

engine::Routine Froster::Payment(engine::Ref<Client> client, int32_t price) {
  co_await _pile.TakeBills(client, _mover.DelayBetweenGoodsMove());
  // The price and the save land together after the third bill: a payment cut short is lost with
  // its customer, never counted twice.
  _pile.Credit(price);
  Shelf* shelf = _shelf.Get();
  if (Client* payer = client.Get()) {
    // Looked up after the bills have been paid, since a table free at the start may be taken by
    // then.
    if (Table* table = isHaveTableAvailable()) {
      payer->InitTable(GenerateTableTargets(table, shelf != nullptr ? shelf->ClientSpawner() : nullptr));
    } else if (Game* game = Game::instance()) {
      game->OnClientPaid(payer);
    }
  }
  // Runs even when the payer is gone, so the shelf's client points are refreshed after every
  // completed payment.
  if (shelf != nullptr) shelf->UpdateClientsPoints();
}

// --- Money ----------------------------------------------------------------------------------------

void Froster::EnterMoneyArea(engine::Ref<Player> player) {
  _pile.Collect(std::move(player));
}

void Froster::CreateMoney(int32_t amountMoney, int32_t amountVirtual) {
  _pile.Restore(amountMoney, amountVirtual);
}

}  // namespace Kestrolane
