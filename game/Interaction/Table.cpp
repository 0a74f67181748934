/*
 * Runs a table or chair through its cycle of food, payment, garbage and cleaning. Update drives
 * all the timing: it eats the food, then advances the player's and the cleaner's collection. The
 * trigger callbacks mostly record who is present and start or stop the serving of food. When the
 * last item is eaten, each seated customer gets its own Payment routine onto the shared pile, and
 * garbage is placed in the same frame. Player and cleaner both work on that garbage list, so an
 * engaged cleaner shuts out a player who enters later. Awake has to run first, since it loads the
 * times, the prices and the animation hashes.
 */
#include "game/Interaction/Table.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffCleaner.h"
#include "game/Animations/MoverAnimations.h"
#include "game/Client/Client.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

namespace {

constexpr const char* kCleanUpGarbageText = "Clean up garbage!";
constexpr const char* kCollectObjectSound = "S_CollectObject";
constexpr const char* kIsClean = "IsClean";

}  // namespace

void Table::Awake() {
  const Game* game = Game::instance();
  if (game != nullptr && game->TableConfig) {
    timeEatGood = game->TableConfig->TimeEat;
    _timeCollectGarbage = game->TableConfig->TimeCollectGarbage;
    _moneyAtTable = game->TableConfig->MoneyAtTable;
    _moneyAtChair = game->TableConfig->MoneyAtChair;
  } else {
    // Without a config the eating time and both prices stay 0, so one item is eaten per frame and
    // customers pay nothing.
    engine::Runtime::Current().GetLog().Error("Table " + GetGameObject().Name() + ": no TableConfig");
  }
  tempTime = timeEatGood;
  ResetTiming();
  _animAvaiable = engine::Animator::StringToHash(_nameAnimTableAvailable);
  _animUsed = engine::Animator::StringToHash(_nameAnimTableUsed);
}

// Throws for any argument, null included; food reaches the table through PutFoodOnTable instead.
bool Table::IsCheckPositionAvailable(Goods*) {
  throw std::logic_error("Table.IsCheckPositionAvailable is not supported");
}

// --- Food -----------------------------------------------------------------------------------------

bool Table::IsOwnCustomer(const Client& client) const {
  // Compared by address, so a customer who merely crosses this trigger on the way to another table
  // is not served here.
  return client.СurrentTarget.Get() == static_cast<const ITarget*>(this);
}

engine::Routine Table::PutFoodOnTable(engine::Ref<Client> client) {
  Client* customer = client.Get();
  return PutFood(engine::Ref<Inventory>(customer != nullptr ? customer->Inventory() : nullptr));
}

void Table::Update() {
  const float deltaTime = engine::Runtime::Current().GetTime().DeltaTime();
  Eat(deltaTime);
  UpdatePlayerCollect(deltaTime);
  UpdateCleanerCollect(deltaTime);
}

void Table::Eat(float deltaTime) {
  if (_goods.empty()) return;
  // The timer runs only while there is food and restarts in full after each item. With timeEatGood
  // at 3 and two items, one goes after about 3 s and the other after about 6 s, and only then do
  // the customers pay.
  tempTime -= deltaTime;
  if (tempTime > 0.0f) return;
  tempTime = timeEatGood;
  Goods* eaten = _goods.back().Get();
  _goods.pop_back();
  // The kind is read before the object is destroyed, as it selects the garbage below. An item
  // already gone counts as Coke, which leads to the default garbage.
  const Item::ItemType kind = eaten != nullptr ? eaten->GetItemType() : Item::ItemType::Coke;
  if (eaten != nullptr) engine::Object::Destroy(eaten->GetGameObject());
  if (!_goods.empty()) return;
  const int32_t price = isTable ? _moneyAtTable : _moneyAtChair;
  // The price is per customer, not per table: two seated customers at a price of 5 add 10 to the
  // pile. Empty seats are skipped.
  for (const engine::Ref<ClientTargetPoint>& seat : _clientWaitPoints) {
    const ClientTargetPoint* point = seat.Get();
    if (point == nullptr) continue;
    if (Client* seated = point->Model()) Pay(engine::Ref<Client>(seated), price);
  }
  GenerateGarbage(kind);
}

// --- Payment --------------------------------------------------------------------------------------

void Table::Pay(engine::Ref<Client> client, int32_t price) {
  // Each payment is its own routine, so several customers pay side by side; the place of each bill
  // is computed as it is laid, which keeps them in one sequence.
  StartRoutine(Payment(std::move(client), price));
}

engine::Routine Table::Payment(engine::Ref<Client> client, int32_t price) {
  co_await _pile.TakeBills(client, _mover.DelayBetweenGoodsMove());
  // The price and the save land together after the third bill: a payment cut short is lost with
  // its customer, never counted twice.
  _pile.Credit(price);
  // The used state and the dirty event do not depend on the payer, so they come before the check
  // that ends the routine when the customer is gone.
  if (engine::Animator* animator = _animator.Get()) animator->Play(_animUsed);
  TableDirty.Raise(true);
  Client* payer = client.Get();
  if (payer == nullptr) co_return;
  if (const Game* game = Game::instance()) {
    if (ClientSpawner* spawner = game->ClientSpawner()) spawner->ExitShop(payer);
  }
}

// --- Garbage --------------------------------------------------------------------------------------

void Table::GenerateGarbage(Item::ItemType itemType) {
  std::shared_ptr<const engine::Template> chosen = _prefab;
  // Stays -1 for every kind except the three cups, which keeps `_prefab`. FrosterGreen gives 1 and
  // takes `_arrTrashCup[1]`; a short list or an empty slot logs an error and falls back to
  // `_prefab`.
  int index = -1;
  if (itemType == Item::ItemType::FrosterBlue) index = 0;
  if (itemType == Item::ItemType::FrosterGreen) index = 1;
  if (itemType == Item::ItemType::FrosterRed) index = 2;
  if (index >= 0) {
    if (static_cast<size_t>(index) < _arrTrashCup.size() && _arrTrashCup[static_cast<size_t>(index)]) {
      chosen = _arrTrashCup[static_cast<size_t>(index)];
    } else {
      engine::Runtime::Current().GetLog().Error("Table " + GetGameObject().Name() + ": no _arrTrashCup " +
                                                std::to_string(index) + "; the default garbage is used");
    }
  }
  PlaceGarbage(chosen);
  ShowProgress(true);
  if (Kestrolane::ZonePurchase* zone = _zonePurchase.Get()) zone->SaveItemTrash.Raise(itemType);
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // The hint is queued for the first garbage only. The stored 1 also tells OnTriggerEnter that
  // there may be an arrow to hide.
  if (preferences.GetInt(std::string(Constants::CleanUpGarbageFirst)) == 0) {
    if (const Game* game = Game::instance()) {
      if (SystemTutorial* tutorial = game->SystemTutorial.Get())
        tutorial->AddTargetToQueue(GetTransform(), kCleanUpGarbageText, true, true, false);
    }
    preferences.SetInt(std::string(Constants::CleanUpGarbageFirst), 1);
    preferences.Flush();
  }
}

void Table::SetStatusDirty(Item::ItemType itemType) {
  GenerateGarbage(itemType);
  // No Payment runs on a restore, so the used state has to be played here.
  PlayState(_animUsed);
}

void Table::PlayState(int32_t hash) {
  if (engine::Animator* animator = _animator.Get()) animator->Play(hash);
}

// --- Trigger --------------------------------------------------------------------------------------

void Table::OnTriggerEnter(engine::Collider& other) {
  // Cleaners are tried first; a collider taken as a cleaner is never looked at as a player or
  // customer.
  if (TakeCleanerEntering(other)) return;
  if (Player* player = other.GetComponent<Player>()) {
    // A cleaner at work keeps the table; the player is ignored.
    if (_staffCleanerTemp) return;
    isInsideTrigger = true;
    _player = engine::Ref<Player>(player);
    _entered.Raise();
    engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
    // Hides the arrow once: only the pair 1 and 0 passes, meaning the hint was queued and no
    // player has yet answered it by stepping in.
    if (preferences.GetInt(std::string(Constants::CleanUpGarbageFirst)) == 1 &&
        preferences.GetInt(std::string(Constants::OnTutCleanUpGarbage)) == 0) {
      if (const Game* game = Game::instance()) {
        if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->HideArrow();
      }
      preferences.SetInt(std::string(Constants::OnTutCleanUpGarbage), 1);
    }
    return;
  }
  Client* client = other.GetComponent<Client>();
  if (client == nullptr || !IsOwnCustomer(*client)) return;
  // The handle is kept so that OnTriggerExit can stop the serving when this customer leaves.
  _putFoodOnTable = StartRoutine(PutFoodOnTable(engine::Ref<Client>(client)));
}

void Table::OnTriggerExit(engine::Collider& other) {
  if (TakeCleanerLeaving(other)) return;
  if (other.GetComponent<Player>() != nullptr) {
    _player = {};
    StopRoutine(_fillInventoryJob);
    // With a cleaner engaged the flag belongs to its timing, so a player who leaves must not clear
    // it.
    if (!_staffCleanerTemp) isInsideTrigger = false;
    _exited.Raise();
    return;
  }
  const Client* client = other.GetComponent<Client>();
  if (client != nullptr && IsOwnCustomer(*client)) StopRoutine(_putFoodOnTable);
}

// --- Cleaner ------------------------------------------------------------------------------------

void Table::OnStaffCleanerEnter(StaffCleaner& cleaner) {
  const ITarget* station = cleaner.СurrentTarget.Get();
  const StaffTargetPoint* point = station != nullptr ? FirstPoint(station->StaffTargetPoints()) : nullptr;
  // The cleaner came for this table if the first staff point of its target is near enough: 1.5
  // away passes, exactly 2.0 does not. A cleaner with no target or no staff point is ignored.
  if (point == nullptr ||
      engine::Vector3::Distance(GetTransform().Position(), point->Position()) >= kSameStationDistance)
    return;
  if (EngageCleaner(cleaner) && !isChair) SetIsClean(cleaner, true);
}

void Table::OnStaffCleanerExit(StaffCleaner& cleaner) {
  // Mirrors the enter step: the animation flag is cleared only if this cleaner was really
  // released, and chairs never use it.
  if (ReleaseCleaner(cleaner) && !isChair) SetIsClean(cleaner, false);
}

void Table::SetIsClean(StaffCleaner& cleaner, bool isClean) {
  const MoverAnimations* animations = cleaner.GetComponent<MoverAnimations>();
  _animatorStaff = engine::Ref<engine::Animator>(animations != nullptr ? animations->animator() : nullptr);
  if (engine::Animator* animator = _animatorStaff.Get()) animator->SetBool(kIsClean, isClean);
}

void Table::UpdateCleanerCollect(float deltaTime) {
  if (!CleanerCollectIsDue(deltaTime)) return;
  // Relies on CleanerCollectIsDue being true only while the cleaner is alive, because the
  // reference is dereferenced unchecked.
  if (!isChair) SetIsClean(*_staffCleanerTemp.Get(), false);
  // At most one filling routine may run, or two could hand out garbage from the same list.
  StopRoutine(_staffFillGarbageCor);
  _staffFillGarbageCor = StartRoutine(StaffFillGarbage(_staffCleanerTemp));
  ResetTiming();
}

// After the initial wait it polls once per frame until the cleaner has arrived. It gives up if the
// cleaner or its inventory is gone, and a cleaner that is already full goes to the trash without
// taking anything.
engine::Routine Table::StaffFillGarbage(engine::Ref<StaffCleaner> cleaner) {
  co_await engine::WaitForSeconds(timeStaffWait);
  while (true) {
    StaffCleaner* staff = cleaner.Get();
    Inventory* stack = staff != nullptr ? staff->Inventory() : nullptr;
    if (stack == nullptr) co_return;
    if (stack->CheckIsFull()) {
      staff->GoToTrash();
      co_return;
    }
    if (staff->IsReachedTarget) break;
    co_await engine::WaitForNextFrame();
  }
  // One piece at most; the cleaner is sent on either way, and nothing more can fill its stack here.
  StaffCleaner& staff = *cleaner.Get();
  // Both dereferences hold because the loop breaks in the same pass that found cleaner and
  // inventory alive, with no wait in between.
  Inventory& stack = *staff.Inventory();
  if (!_listGarbage.empty()) {
    Goods* garbage = _listGarbage.front().Get();
    // A dead entry is dropped as if taken, while a refused piece stays and keeps the table dirty.
    if (garbage == nullptr || stack.TryAddGoods(garbage)) _listGarbage.erase(_listGarbage.begin());
  }
  // Another dirty table is sought only while the stack has room; a full stack or no such table
  // means the trash.
  if (stack.CheckIsFull() || staff.FindTableDirty() == nullptr) {
    staff.GoToTrash();
  } else {
    staff.CheckTableDirty();
  }
  // Only an empty list makes the table clean. With two pieces, one is left after this visit and
  // the progress display, the animation and the dirty state stay as they are.
  if (!_listGarbage.empty()) co_return;
  ShowProgress(false);
  ShowClean();
  TableDirty.Raise(false);
}

}  // namespace Kestrolane
