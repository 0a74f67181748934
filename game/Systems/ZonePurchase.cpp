/*
 * Runs one purchasable zone of a store, from restoring its saved state to opening the zones that
 * follow. Initialize finds or creates the zone's record, shows either the station or the buy pad,
 * and then hands saved money, dirt and goods back to the station. When the pad reports Spawned, an
 * optional button is revealed after a delay and OnProgressNext shows the following pads. Station
 * events are copied into the record and saved straight away. The record lives in SaveSystem's
 * Data, so a SaveSystem must be initialised before this zone.
 */
#include "game/Systems/ZonePurchase.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Opening/Opening.h"
#include "game/Player/Player.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/SetActiveBtnMap.h"
#include "game/UI/SetActiveBtnQuest.h"
#include "game/UI/StarLevelSystem.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

// AlreadyInit is raised last, so its listeners find the zone's state loaded, unless there was no
// save system to load from.
void ZonePurchase::Initialize() {
  LoadState();
  AlreadyInit.Raise();
}

void ZonePurchase::LoadState() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) return;
  std::vector<UnlockableItemData>& records = save->Data.UnlockableItemsData;
  if (const UnlockableItemData* found = UnlockableItemData::FindById(records, _id)) {
    IsUnlocked = found->IsUnlocked;
    _price = found->price;
    _moneyRemain = found->MoneyRemain;
    _isHaveReception = found->IsHaveReception;
    _moneySave = found->MoneySave;
    _moneyVirtual = found->MoneyVirtual;
    _isDirty = found->IsDirty;
  } else {
    // First visit: the full price is still owed. The record is saved at once, so later loads take
    // the branch above and no longer read the price from the scene.
    UnlockableItemData created;
    created.Id = _id;
    created.IsUnlocked = _isUnlockedByDefault;
    created.price = _price;
    created.MoneyRemain = _price;
    records.push_back(std::move(created));
    save->SaveData();
    IsUnlocked = _isUnlockedByDefault;
    _moneyRemain = _price;
  }
  // Looked up after the branch because push_back may move the list's elements; either way a record
  // with this id now exists.
  const UnlockableItemData* record = data();
  _goodsListItemType = record->ListGoods;
  _clientWaitAtCashierList = record->ListClientWaitAtCashier;
  _numClientWaitAtShelf = save->GetSavedClientWaitAtShelf(_id);

  // The zone also counts as open when the zone named by _idZoneDefendent is unlocked. Ids below 1
  // mean that there is no such zone. IsUnlocked itself stays as the record has it.
  const bool openedByZone = _idZoneDefendent >= 1 && SaveSystem::CheckUnlockById(records, _idZoneDefendent);
  if (!openedByZone && !IsUnlocked) SetZoneDefaultActive(false);
  // The pad is hidden first because ShowObjectBuyZone does nothing for a pad that is already
  // active; the calls below can then set it up properly.
  if (engine::GameObject* pad = ObjBuyZone.Get()) pad->SetActive(false);
  if (IsUnlocked || openedByZone) {
    RestoreOpen();
  } else {
    if (Kestrolane::BuyZone* pad = _buyZone.Get()) pad->InitBuyZone();
    if (GoodsHolder* station = ObjPurchased.Get()) {
      station->GetGameObject().SetActive(false);
    } else {
      engine::Runtime::Current().GetLog().Error("ObjPurchased " + GetGameObject().Name() + " null");
    }
    // A locked zone offers its pad again once the zone before it is bought, judged by that
    // component's own flag or by its saved record. The record covers a previous zone that has not
    // loaded its state yet.
    const ZonePurchase* previous = _zoneDefendent.Get();
    if (previous != nullptr && (previous->IsUnlocked || SaveSystem::CheckUnlockById(records, previous->Id())))
      ShowObjectBuyZone();
  }
  // Lets a zone without a bought predecessor offer its pad from the start. If the pad was shown
  // just above, this call returns early.
  if (_setZoneDefault && !IsUnlocked && !openedByZone) ShowObjectBuyZone();
  RestoreStation();
}

void ZonePurchase::RestoreOpen() {
  if (GoodsHolder* station = ObjPurchased.Get()) {
    station->GetGameObject().SetActive(true);
    if (Game* game = Game::instance()) game->OpenZone(station);
  }
  SetAddReception.Raise();
  SetZoneDefaultActive(false);
}

// Runs at the end of LoadState, when the saved copies are filled and an open station is already
// active. A dynamic_cast of a null station gives null, so without a station the branches are all
// skipped. Money is recreated only for amounts above 0.
void ZonePurchase::RestoreStation() {
  GoodsHolder* station = ObjPurchased.Get();
  if (auto* desk = dynamic_cast<Cashier*>(station)) {
    if (_isHaveReception) {
      desk->isHaveReception = true;
      desk->HaveReception.Raise();
    }
    if (IsUnlocked) {
      if (_moneySave > 0) desk->CreateMoney(_moneySave, _moneyVirtual);
      desk->Init();
    }
  }
  if (auto* table = dynamic_cast<Table*>(station)) {
    if (_moneySave > 0) table->CreateMoney(_moneySave, _moneyVirtual);
    if (_isDirty) table->SetStatusDirty(data() != nullptr ? data()->TypeItemDirty : Item::ItemType::Coke);
  }
  // The shelf puts back its goods and waiting customers from this zone's copies.
  if (auto* shelf = dynamic_cast<Shelf*>(station); shelf != nullptr && IsUnlocked) {
    shelf->InitShelf();
    if (Froster* machine = shelf->Froster()) {
      if (_moneySave > 0) machine->CreateMoney(_moneySave, _moneyVirtual);
      UnlockZoneCommon.Raise();
    }
  }
  if (auto* stand = dynamic_cast<ParkCart*>(station); stand != nullptr && IsUnlocked) stand->InitParkCart();
  if (auto* booth = dynamic_cast<ExperienceBooth*>(station)) {
    if (_moneySave > 0) booth->CreateMoney(_moneySave, _moneyVirtual);
    if (_isDirty) booth->SetStatusDirty();
  }
  // An opening zone found bought plays the store's opening once.
  if (auto* opening = dynamic_cast<Opening*>(station); opening != nullptr && IsUnlocked) opening->Init();
}

// Opens the zone at purchase: the station is activated before the effect, the Game call and the
// shelf or cart setup, then the purchase is recorded. A zone without a station is still marked as
// bought.
void ZonePurchase::UnlockZone() {
  GoodsHolder* station = ObjPurchased.Get();
  if (station != nullptr) {
    station->GetGameObject().SetActive(true);
    if (const Kestrolane::BuyZone* pad = _buyZone.Get()) {
      if (GoodsHolder* holder = pad->Holder()) holder->ShowEffectOpenZone();
    }
    if (Game* game = Game::instance()) game->OpenZone(station);
    if (auto* shelf = dynamic_cast<Shelf*>(station)) shelf->InitShelf();
    if (auto* stand = dynamic_cast<ParkCart*>(station)) stand->InitParkCart();
  }
  OnPurcheased();
}

void ZonePurchase::OnPurcheased() {
  IsUnlocked = true;
  if (UnlockableItemData* record = data()) {
    record->IsUnlocked = true;
    Save();
  }
  SetZoneDefaultActive(false);
}

void ZonePurchase::SetZoneDefaultActive(bool isActive) {
  if (engine::GameObject* placeholder = _zoneDefault.Get()) placeholder->SetActive(isActive);
}

void ZonePurchase::ShowObjectBuyZone() {
  engine::GameObject* pad = ObjBuyZone.Get();
  // A bought zone or a visible pad is left alone, so several callers may ask for the same pad
  // without setting it up twice.
  if (IsUnlocked || (pad != nullptr && pad->ActiveSelf())) return;
  if (pad != nullptr) pad->SetActive(true);
  if (Kestrolane::BuyZone* buyZone = _buyZone.Get()) buyZone->InitBuyZone();
  CheckTutorial.Raise();
  // Remembered here for BuyZone_Spawned, which chooses its next step from these two flags.
  _hasActiveQuestBtn = GetComponentInChildren<SetActiveBtnQuest>(true) != nullptr;
  _hasActiveWorldBtn = GetComponentInChildren<SetActiveBtnMap>(true) != nullptr;
}

// The quest button takes precedence when both flags are set. With a button the next pads wait for
// the delayed check; without one they appear immediately.
void ZonePurchase::BuyZone_Spawned(GoodsHolder* holder) {
  if (Game* game = Game::instance()) game->OnSpawned(holder);
  if (_hasActiveQuestBtn) {
    StartRoutine(RevealButtonLater(&ZonePurchase::CheckQuestButton));
  } else if (_hasActiveWorldBtn) {
    StartRoutine(RevealButtonLater(&ZonePurchase::CheckWorldMapButton));
  } else {
    OnProgressNext();
  }
}

// The check is passed as a member pointer so that both buttons share one delay; it runs on this
// zone after the wait.
engine::Routine ZonePurchase::RevealButtonLater(void (ZonePurchase::*check)()) {
  co_await engine::WaitForSecondsRealtime(kButtonRevealDelay);
  (this->*check)();
}

void ZonePurchase::CheckQuestButton() {
  UIManager* display = UIManager::Instance();
  if (display == nullptr) return;
  engine::GameObject* button = display->BtnQuest.Get();
  if (button != nullptr && button->ActiveSelf()) return;
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // The flag is stored and flushed before the button and tutorial are shown, so it is already
  // saved when they appear.
  store.SetInt(Constants::ShowBtnQuest, 1);
  store.Flush();
  if (button != nullptr) button->SetActive(true);
  display->CheckShowTutorialDailyQuest();
  OnProgressNext();
}

void ZonePurchase::CheckWorldMapButton() {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // The stored flag makes the reveal happen once. Without a UIManager the flag is still set and
  // the following zones still open.
  if (store.GetInt(Constants::ShowButtonStore, 0) != 0) return;
  UIManager* display = UIManager::Instance();
  if (display != nullptr) {
    if (engine::GameObject* button = display->BtnStoreMap.Get()) button->SetActive(true);
  }
  store.SetInt(Constants::ShowButtonStore, 1);
  store.Flush();
  if (display != nullptr) display->CheckShowTutorialMap();
  OnProgressNext();
}

// The following pads are shown before any early return, so hiding the star level or lacking a star
// system affects only the star and quest steps. The quest amount is added only after the star
// system was told.
void ZonePurchase::OnProgressNext() {
  if (ZonePurchase* next = _zoneAfterBuy.Get()) next->ShowObjectBuyZone();
  if (ZonePurchase* next = _zoneAfterBuy2.Get()) next->ShowObjectBuyZone();
  if (isHideStarLevel) return;
  StarLevelSystem* stars = StarLevelSystem::instance();
  if (stars == nullptr) return;
  stars->OpenZone(delayCollectStar);
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->AddAmountDailyQuest(Constants::Unlock, 1);
}

// Searches the list on every call instead of keeping a pointer, because a zone that adds its
// record can move the others. Callers should use the result at once; it is null without a save
// system or a record.
UnlockableItemData* ZonePurchase::data() const {
  SaveSystem* save = SaveSystem::Instance();
  return save == nullptr ? nullptr : UnlockableItemData::FindById(save->Data.UnlockableItemsData, _id);
}

void ZonePurchase::Save() {
  if (SaveSystem* save = SaveSystem::Instance()) save->SaveData();
}

void ZonePurchase::SetMoneyRemain(int32_t money) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->MoneyRemain = money;
  Save();
}

// Both amounts are stored together, since RestoreStation passes them as a pair to CreateMoney on
// the next load.
void ZonePurchase::SaveMoney(int32_t value, int32_t amountVirtual) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->MoneySave = value;
  record->MoneyVirtual = amountVirtual;
  Save();
}

void ZonePurchase::SaveStatusDirty(bool isDirty) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->IsDirty = isDirty;
  Save();
}

void ZonePurchase::AddClientWaitAtShelf(int32_t num, int32_t max) {
  StoreClientWaitAtShelf(_numClientWaitAtShelf + num, max);
}

void ZonePurchase::RemoveClientWaitAtShelf(int32_t num, int32_t max) {
  StoreClientWaitAtShelf(_numClientWaitAtShelf - num, max);
}

// Keeps the count between 0 and max. With 3 waiting and max 4, adding 2 gives 5 and stores 4,
// while removing 5 gives -2 and stores 0. A negative max is raised to 0 because std::clamp
// requires the lower bound not to exceed the upper. The count goes under its own key, not into the
// zone's record.
void ZonePurchase::StoreClientWaitAtShelf(int32_t count, int32_t max) {
  _numClientWaitAtShelf = std::clamp(count, 0, std::max(max, 0));
  if (SaveSystem* save = SaveSystem::Instance()) save->SaveClientWaitAtShelf(_id, _numClientWaitAtShelf);
}

// Every handler attached here is detached in OnDisable with the same object and method; add new
// ones to both, or enabling the zone again would attach them twice.
void ZonePurchase::OnEnable() {
  if (Kestrolane::BuyZone* pad = _buyZone.Get())
    pad->Spawned += engine::Action<GoodsHolder*>(this, &ZonePurchase::BuyZone_Spawned);
  GoodsChanged += engine::Action<const std::vector<Item::ItemType>&>(this, &ZonePurchase::OnGoodsChanged);
  AddClientCashier +=
      engine::Action<const std::string&, Item::ItemType>(this, &ZonePurchase::OnAddClientCashier);
  ReduceClientCashier += engine::Action<>(this, &ZonePurchase::OnReduceClientCashier);
  SaveItemTrash += engine::Action<Item::ItemType>(this, &ZonePurchase::OnSaveItemTrash);
}

void ZonePurchase::OnDisable() {
  if (Kestrolane::BuyZone* pad = _buyZone.Get())
    pad->Spawned -= engine::Action<GoodsHolder*>(this, &ZonePurchase::BuyZone_Spawned);
  GoodsChanged -= engine::Action<const std::vector<Item::ItemType>&>(this, &ZonePurchase::OnGoodsChanged);
  AddClientCashier -=
      engine::Action<const std::string&, Item::ItemType>(this, &ZonePurchase::OnAddClientCashier);
  ReduceClientCashier -= engine::Action<>(this, &ZonePurchase::OnReduceClientCashier);
  SaveItemTrash -= engine::Action<Item::ItemType>(this, &ZonePurchase::OnSaveItemTrash);
}

void ZonePurchase::OnGoodsChanged(const std::vector<Item::ItemType>& goods) {
  _goodsListItemType = goods;
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListGoods = goods;
  Save();
}

// New customers join at the back and OnReduceClientCashier takes from the front, so the line keeps
// its arrival order. With A and B waiting, one reduction leaves B. The local line changes even
// when there is no record to copy it to.
void ZonePurchase::OnAddClientCashier(const std::string& name, Item::ItemType type) {
  _clientWaitAtCashierList.push_back(ClientWaitAtCashier{name, type});
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

// Replaces the whole line at once, unlike the two handlers that add or remove a single customer.
void ZonePurchase::SetClientWaitAtCashier(std::vector<ClientWaitAtCashier> line) {
  _clientWaitAtCashierList = std::move(line);
  if (UnlockableItemData* record = data()) record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

void ZonePurchase::OnReduceClientCashier() {
  // The check matters because erasing begin() of an empty vector is undefined; an empty line
  // simply stays empty.
  if (!_clientWaitAtCashierList.empty()) _clientWaitAtCashierList.erase(_clientWaitAtCashierList.begin());
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

// Stores the kind of dirt only; whether the place is dirty is set through SaveStatusDirty.
// RestoreStation uses the two together for a table.
void ZonePurchase::OnSaveItemTrash(Item::ItemType itemType) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->TypeItemDirty = itemType;
  Save();
}

}  // namespace Kestrolane
