/*
 * Serves the customer on the payment point and turns the goods into money on the desk's pile. A
 * trigger contact starts FormBox, which waits until the desk is worked, then either charges for a
 * table meal or moves the goods one by one into a box. Both ways go through Pay, whose MoveMoney
 * routine credits the price and hands the customer on. _serviceRoutine and tempClient record the
 * current service, so that leaving the trigger can stop it. Init separately rebuilds the saved
 * line after a load.
 */
#include "game/Interaction/Cashier.h"

#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/physics/Collider.h"
#include "game/Box/Box.h"
#include "game/Client/Client.h"
#include "game/Interaction/StationPoints.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Player/Player.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/NotImplementedError.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

namespace {

constexpr const char* kSellGoodFirst = "SellGoodFirst";
constexpr const char* kSellGoodDone = "SellGoodDone";
constexpr const char* kScanBeep = "S_ScanBeep";
constexpr const char* kCashierSound = "S_Cashier";

void PlaySound(const char* name, float volume) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name, volume);
}

}  // namespace

// Throws instead of returning an empty list, so a caller that does ask fails at once.
const std::vector<engine::Ref<StaffTargetPoint>>& Cashier::StaffTargetPoints() const {
  throw NotImplementedError("Cashier.StaffTargetPoints");
}

bool Cashier::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

void Cashier::InitTable(std::vector<engine::Ref<Table>> tables, engine::Ref<ClientSpawner> clientSpawner) {
  _tables = std::move(tables);
  _clientSpawner = std::move(clientSpawner);
}

void Cashier::Start() {
  const Game* game = Game::instance();
  const float wait =
      game != nullptr && game->CashierConfig ? game->CashierConfig->TimeClientWaitAtCashier : 0.0f;
  // Without a game or its config the bills of a payment follow each other with no pause.
  _timeMoveMoney = wait;
  // FormBox dereferences this delay after each item, so Start has to run before a box is filled.
  _delayMove.emplace(_mover.DelayBetweenGoodsMove());
}

// --- Goods holder -------------------------------------------------------------------------------

bool Cashier::TryAddGoods(Goods* goods) {
  SetGoodsPosition(goods);
  return true;
}

bool Cashier::IsFull() {
  return _pile.IsFull();
}

void Cashier::SetGoodsPosition(Goods* goods) {
  if (goods == nullptr) return;
  engine::Transform& point = BoxParent();
  goods->GetTransform().SetParent(&point, true);
  Move(goods, point.Position());
}

void Cashier::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveInGlobalPosition(goods, targetPosition, {});
}

void Cashier::ShowEffectOpenZone() {
  ArcadeIdleHelper::ShowOpeningEffect(GetTransform(), true);
}

engine::Transform& Cashier::BoxParent() {
  engine::GameObject* point = _boxPoint.Get();
  return point != nullptr ? point->GetTransform() : GetTransform();
}

// --- Working spot and reception -----------------------------------------------------------------

void Cashier::OnSetHaveReception() {
  isHaveReception = true;
  HaveReception.Raise();
}

// Once isHaveReception is set, the player stepping on or off the spot raises neither Entered nor
// Exited.
void Cashier::EnterAreaPosition() {
  if (!isHaveReception) _entered.Raise();
}

void Cashier::ExitAreaPosition() {
  if (!isHaveReception) _exited.Raise();
}

// --- Customers ----------------------------------------------------------------------------------

bool Cashier::IsOnPaymentPoint(const Client& client) const {
  const ClientTargetPoint* point = _paymentPoint.Get();
  const ITarget* current = client.СurrentTarget.Get();
  // Both sides must agree: the point holds this customer, and the customer's current target is
  // this desk. Someone merely crossing the trigger fails the test.
  return point != nullptr && point->Model() == &client && current == static_cast<const ITarget*>(this);
}

// The customer must have arrived and the desk must be worked, by the player or by a reception.
// FormBox asks again before each item, so packing pauses when the player steps off and goes on
// when he returns.
bool Cashier::IsServed(const Client& client) const {
  return client.IsReachedTarget && (_isCashier || isHaveReception);
}

void Cashier::Beep() const {
  if (_isCashier && !isHaveReception) PlaySound(kScanBeep, 0.5f);
}

void Cashier::StartService(Client& client) {
  // Set before the routine starts, because OnTriggerExit compares against it to decide whose
  // leaving ends the service.
  tempClient = engine::Ref<Client>(&client);
  _serviceRoutine = StartRoutine(FormBox(tempClient));
}

void Cashier::OnTriggerEnter(engine::Collider& other) {
  Client* client = other.GetComponent<Client>();
  if (client == nullptr) return;
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  if (preferences.GetInt(kSellGoodFirst) == 0) {
    // The flag is stored before the events go out: CashierPosition::CheckTutorial listens to
    // OnClientFirstEnter and finishes the tutorial step only if it reads 1 here.
    preferences.SetInt(kSellGoodFirst, 1);
    preferences.Flush();
    SellGoodFirst.Raise();
    OnClientFirstEnter.Raise();
  }
  isPayment = false;
  if (IsOnPaymentPoint(*client)) StartService(*client);
}

// Picks up a customer who was already inside the trigger when the payment point became theirs, for
// whom no new enter event comes. A running service blocks a second start.
void Cashier::OnTriggerStay(engine::Collider& other) {
  Client* client = other.GetComponent<Client>();
  if (client == nullptr || _serviceRoutine.IsRunning()) return;
  if (IsOnPaymentPoint(*client)) StartService(*client);
}

void Cashier::OnTriggerExit(engine::Collider& other) {
  Client* client = other.GetComponent<Client>();
  // Only the customer being served can end the service by leaving; others passing out of the
  // trigger are ignored.
  if (client == nullptr || tempClient.Get() != client) return;
  if (_serviceRoutine.IsRunning()) StopRoutine(_serviceRoutine);
  _serviceRoutine = {};
  tempClient = {};
}

engine::Routine Cashier::FormBox(engine::Ref<Client> client) {
  isPayment = false;
  Table* table = nullptr;
  // The first available table in list order is taken, once, before any waiting for the desk to be
  // worked. If none is available, food meant for a table is boxed like other goods.
  for (const engine::Ref<Table>& candidate : _tables) {
    if (candidate && candidate->IsAvailable()) {
      table = candidate.Get();
      break;
    }
  }
  Client* customer = client.Get();
  if (customer == nullptr) co_return;
  Inventory* inventory = customer->Inventory();
  const Goods* first =
      inventory != nullptr && !inventory->Items().empty() ? inventory->Items().front().Get() : nullptr;
  // Only the front item decides between table and box. A missing table, an empty inventory or a
  // Cart customer leads to the box loop below.
  if (table != nullptr && first != nullptr && first->IsEatAtTable &&
      customer->typeClient != Client::TypeClient::Cart) {
    // The price here is the item count, so three items cost 3; the box loop adds up Goods::Price
    // instead.
    const int32_t price = inventory->ItemsCount();
    const engine::Ref<Table> chosen(table);
    while (!isPayment) {
      Client* served = client.Get();
      if (served == nullptr) co_return;
      if (IsServed(*served)) {
        Beep();
        const engine::RoutineHandle payment = Pay(client, price, chosen);
        isPayment = true;
        // The service lasts until the customer is sent on, so the trigger does not serve it twice.
        co_await payment;
        co_return;
      }
      co_await engine::WaitForNextFrame();
    }
    co_return;
  }

  int32_t price = 0;
  engine::Ref<Box> box;
  while (true) {
    // Resolved anew on each pass, because the customer may be gone after any of the waits below.
    Client* served = client.Get();
    if (served == nullptr) co_return;
    Inventory* stack = served->Inventory();
    // An empty stack ends the service. With a box the goods are packed and paid for; with no box
    // there is nothing to charge, and the customer goes straight to the next target.
    if (stack == nullptr || stack->ItemsCount() == 0) {
      if (!box) {
        served->SetNextTarget();
      } else {
        co_await StartRoutine(PackingBox(box, client, price));
      }
      co_return;
    }
    if (!IsServed(*served)) {
      co_await engine::WaitForNextFrame();
      continue;
    }
    // The box is created on the first pass in which the customer is served, and no item leaves the
    // stack until the box reports IsBoxSpawn.
    if (!box && _boxTemplate) {
      engine::Transform& point = BoxParent();
      box = engine::Ref<Box>(
          engine::Instantiate(*_boxTemplate, point.Position(), engine::Quaternion::Identity())
              .GetComponent<Box>());
    }
    Box* open = box.Get();
    if (open == nullptr || !open->IsBoxSpawn) {
      co_await engine::WaitForNextFrame();
      continue;
    }
    Beep();
    Goods* goods = stack->GetGoods(Item::ShelfType::None, nullptr);
    if (goods != nullptr) {
      open->TryAddGoods(goods);
      // Summed as each item leaves the stack: goods priced 4, 4 and 6 hand a price of 14 to
      // PackingBox.
      price += goods->Price();
    }
    co_await *_delayMove;
    co_await engine::WaitForNextFrame();
  }
}

engine::Routine Cashier::PackingBox(engine::Ref<Box> box, engine::Ref<Client> client, int32_t price) {
  if (Box* packed = box.Get()) packed->GoodsPacked.Raise();
  while (true) {
    const Box* packed = box.Get();
    // A box that has been destroyed ends the wait too, so the payment is not held up by it.
    if (packed == nullptr || packed->IsBoxClose) break;
    co_await engine::WaitForNextFrame();
  }
  Client* customer = client.Get();
  // A customer who vanished while the box was closing pays nothing, since Pay is not reached.
  if (customer == nullptr) co_return;
  if (Inventory* inventory = customer->Inventory()) inventory->SetBox(box.Get(), customer);
  co_await Pay(client, price, {});
}

// Starts the payment and returns its handle, so the caller chooses whether to wait. The quest
// counts one sale per payment, not per item, and neither it nor the sound is held back until the
// price is credited.
engine::RoutineHandle Cashier::Pay(engine::Ref<Client> client, int32_t price, engine::Ref<Table> table) {
  engine::RoutineHandle payment = StartRoutine(MoveMoney(price, client, std::move(table)));
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::Sell, 1);
  if (_isCashier && !isHaveReception) PlaySound(kCashierSound, 1.0f);
  return payment;
}

engine::Routine Cashier::MoveMoney(int32_t price, engine::Ref<Client> client, engine::Ref<Table> table) {
  co_await _pile.TakeBills(client, _timeMoveMoney);
  // The price, the line record and the save land together: a payment cut short before this point
  // is made again by the customer restored in line, and is never counted twice.
  if (Kestrolane::ZonePurchase* zone = ZonePurchase.Get()) zone->ReduceClientCashier.Raise();
  _pile.Credit(price);
  Client* payer = client.Get();
  // The price is credited even if the customer is gone by now; only the hand-over is skipped. A
  // table guest receives the table and then the spawner as targets, while a box customer is passed
  // to the ClientPaid listeners.
  if (payer != nullptr) {
    if (table) {
      payer->InitTable({engine::Ref<ITarget>(table.Get()), engine::Ref<ITarget>(_clientSpawner.Get())});
    } else {
      ClientPaid.Raise(payer);
    }
  }
  // Starts at 1 because point 0 is the payment point; the customers waiting behind it are told to
  // update their places.
  for (size_t i = 1; i < _clientWaitPoints.size(); ++i) {
    const ClientTargetPoint* point = _clientWaitPoints[i].Get();
    if (point == nullptr) continue;
    if (Client* waiting = point->Model()) waiting->UpdateCashierTargetPoint();
  }
}

// --- Collection ---------------------------------------------------------------------------------

void Cashier::EnterMoneyArea(engine::Ref<Player> player) {
  _pile.Collect(std::move(player));
}

// --- Restore ------------------------------------------------------------------------------------

void Cashier::CreateMoney(int32_t amountMoney, int32_t amountVirtual) {
  _pile.Restore(amountMoney, amountVirtual);
}

void Cashier::Init() {
  StartRoutine(WaitToInit());
}

engine::Routine Cashier::WaitToInit() {
  co_await engine::WaitForSeconds(0.5f);
  Kestrolane::ZonePurchase* zone = ZonePurchase.Get();
  if (zone != nullptr) {
    // A local copy, so changes to the zone's record while customers spawn cannot disturb the loop.
    const std::vector<ClientWaitAtCashier> saved = zone->ClientWaitAtCashiers();
    std::vector<ClientWaitAtCashier> restored;
    // Record i goes to point i. With five records and three points, records 3 and 4 are not
    // restored and so also drop out of the saved line.
    for (size_t i = 0; i < saved.size() && i < _clientWaitPoints.size(); ++i) {
      if (RestoreClient(saved[i], *_clientWaitPoints[i])) restored.push_back(saved[i]);
    }
    // The saved line now names exactly the customers standing in it.
    zone->SetClientWaitAtCashier(std::move(restored));
  }
  co_await engine::WaitForNextFrame();
  const engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // The values 1 and 0 mean that a first customer came but the tutorial step was not finished, for
  // instance because the game was closed in between; listeners are told again.
  if (preferences.GetInt(kSellGoodFirst) == 1 && preferences.GetInt(kSellGoodDone) == 0)
    SellGoodFirst.Raise();
}

bool Cashier::RestoreClient(const ClientWaitAtCashier& record, ClientTargetPoint& point) {
  ClientSpawner* spawner = _clientSpawner.Get();
  // The spawner given to InitTable comes first, and the game's own one is the fallback.
  if (spawner == nullptr) {
    Game* game = Game::instance();
    spawner = game != nullptr ? game->ClientSpawner() : nullptr;
  }
  if (spawner == nullptr) return false;
  const engine::Vector3 position = point.GetTransform().Position();
  Client* client = spawner->SpawnClientByName(record.Name, &point.GetTransform());
  if (client == nullptr) return false;
  client->GetTransform().SetPosition(position);
  if (engine::NavMeshAgent* agent = client->Agent()) {
    agent->SetEnabled(true);
    // The agent is warped to the spot the transform was just given, so that both agree on where
    // the customer stands.
    agent->Warp(position);
  }
  const Game* game = Game::instance();
  Inventory* inventory = client->Inventory();
  if (game != nullptr && !game->ListAllGoods.empty() && inventory != nullptr) {
    // The first goods in the list stand in when no template matches the saved type. An empty list
    // leaves the customer without goods, and FormBox then sends such a customer on without
    // payment.
    std::shared_ptr<const engine::Template> chosen = game->ListAllGoods.front();
    for (const std::shared_ptr<const engine::Template>& candidate : game->ListAllGoods) {
      const Goods* values = candidate ? candidate->GetRootComponent<Goods>() : nullptr;
      if (values != nullptr && values->GetItemType() == record.Type) {
        chosen = candidate;
        break;
      }
    }
    if (chosen) {
      if (Goods* goods = engine::Instantiate(*chosen, inventory->ItemsHolder()).GetComponent<Goods>())
        inventory->TryAddGoods(goods);
    }
  }
  client->InitCashier({engine::Ref<ITarget>(this), engine::Ref<ITarget>(spawner)});
  return true;
}

int32_t Cashier::CountPointEmpty() const {
  int32_t count = 0;
  for (const engine::Ref<ClientTargetPoint>& point : _clientWaitPoints) {
    // Unset references are not counted: of four points, one unset and one occupied, the result is
    // 2.
    if (point && point->IsEmpty()) ++count;
  }
  return count;
}

}  // namespace Kestrolane
