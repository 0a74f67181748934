/*
 * Runs one store scene by registering its stations and wiring them to each other and to the
 * customer spawner. OnSpawned (zone bought) and OpenZone (zone restored) sort a holder by its
 * dynamic type into the station lists, then refresh whatever depends on the list that grew. Start
 * must run before purchases are counted, because it fetches the save system and grows the progress
 * array. Progress, ad switches and boosts are changed in the save record in memory; writing it out
 * is left to the save system. Completion is checked by an event round trip through the display.
 */
#include "game/Systems/Game.h"

#include <optional>
#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Bonus/ManagerBonus.h"
#include "game/Client/Client.h"
#include "game/Delivery/Delivery.h"
#include "game/Model/PlayerData.h"
#include "game/Opening/Opening.h"
#include "game/Systems/Constants.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/Systems/PlayerSetting.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/UIManager.h"
#include "packages/haptics/Haptics.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

// Kept with the current Runtime instead of in a C++ global, so the registered Game belongs to that
// runtime.
struct GameStatics {
  engine::Ref<Game> instance;
};

GameStatics& Statics() {
  return engine::Runtime::Current().Statics<GameStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

// Absolute UTC seconds rather than scene time, so an expiry kept in the save record still means
// the same moment after a restart.
int64_t Now() {
  return engine::Runtime::Current().Clock().UtcUnixSeconds();
}

// This store's slot of a boost array, grown with fresh entries and filled when empty.
template <class Entry>
Entry& SlotFor(std::vector<std::optional<Entry>>& slots, int32_t level) {
  while (slots.size() <= static_cast<size_t>(level)) slots.emplace_back(Entry{});
  // The loop above makes the index valid: level 2 on an empty array appends entries 0, 1 and 2. A
  // negative level would become a huge size_t there, so both callers reject it first. The returned
  // reference lasts only until the array grows again.
  std::optional<Entry>& slot = slots[static_cast<size_t>(level)];
  if (!slot) slot = Entry{};
  return *slot;
}

// Read-only counterpart of SlotFor: it gives null for a negative index, one past the end or an
// empty slot, so asking about a boost never grows the record.
template <class Entry>
const Entry* SlotAt(const std::vector<std::optional<Entry>>& slots, int32_t level) {
  if (level < 0 || static_cast<size_t>(level) >= slots.size()) return nullptr;
  const std::optional<Entry>& slot = slots[static_cast<size_t>(level)];
  return slot ? &*slot : nullptr;
}

}  // namespace

// Null until some Game's Awake has registered itself, and again after that Game's OnDestroy, so
// callers test the result.
Game* Game::instance() {
  return Statics().instance.Get();
}

// Start fills the reference, so this is null during Awake and OnEnable; code that may run that
// early asks SaveSystem::Instance() instead.
SaveSystem* Game::saveSystem() const {
  return _saveSystem.Get();
}

void Game::Awake() {
  Game* other = Statics().instance.Get();
  if (other != nullptr && other != this) {
    GetLog().Warning("Found more than one Game instance , name: " + other->GetGameObject().Name());
    engine::Object::Destroy(other);
  }
  // The newcomer takes the place whether or not another Game was found. OnDestroy clears it only
  // for the registered Game, so the replaced one cannot unregister its successor.
  Statics().instance = engine::Ref<Game>(this);
  tween::KillAll();
  engine::Runtime::Current().GetTime().SetTargetFrameRate(90);
  // Without a spawner the pace is skipped silently; a spawner without a GameConfig keeps its own
  // values and an error is logged.
  if (Kestrolane::ClientSpawner* spawner = ClientSpawner()) {
    if (GameConfig) {
      spawner->SecondsBetweenSpawn = GameConfig->SpeedSpawnClient;
      spawner->SpeedClient = GameConfig->SpeedClient;
    } else {
      GetLog().Error("Game: no GameConfig for the customer spawner's pace");
    }
  }
  // Hands over the lists as the scene was loaded with them, then wires the desks already in them;
  // later stations go through the Add methods.
  UpdateClientSpawner();
  UpdateTableForCashier();
}

void Game::OnEnable() {
  CheckProgressing += engine::Action<>(this, &Game::OnCheckProcessing);
  // The subscription is skipped when no save system exists yet, so one has to be there by the time
  // this component is enabled.
  if (SaveSystem* save = SaveSystem::Instance())
    save->CheckTurnOnAds += engine::Action<>(this, &Game::OnCheckTurnOnAds);
}

void Game::OnDisable() {
  // UpdateTableForCashier made these subscriptions, not OnEnable. Dead desks are skipped because
  // they have no event left to leave.
  for (const engine::Ref<Cashier>& desk : *_cashRegisters) {
    if (Cashier* live = desk.Get()) live->ClientPaid -= engine::Action<Client*>(this, &Game::OnClientPaid);
  }
  CheckProgressing -= engine::Action<>(this, &Game::OnCheckProcessing);
  if (SaveSystem* save = SaveSystem::Instance())
    save->CheckTurnOnAds -= engine::Action<>(this, &Game::OnCheckTurnOnAds);
}

void Game::OnDestroy() {
  tween::KillAll();
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void Game::Start() {
  _saveSystem = engine::Ref<SaveSystem>(SaveSystem::Instance());
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  store.SetInt(Constants::SceneBeforeExitGame, sceneId);
  // The last store index serves only when no save system is live; otherwise the next line replaces
  // it with the save system's own LevelGame.
  levelGame = SaveSystem::LastLevelGame();
  if (SaveSystem* save = saveSystem()) levelGame = save->LevelGame;
  // A mismatch is only reported. levelGame stays the index into the record, while sceneId is what
  // was stored above.
  if (sceneId != levelGame)
    GetLog().Error("Game: sceneId " + std::to_string(sceneId) + " differs from the store index " +
                   std::to_string(levelGame));
  // Growing comes first, so that ProgressEntry finds an entry for this store. With no entry
  // PurchaseProgress keeps its value.
  ExtendPurchaseProgress();
  if (const int32_t* progress = ProgressEntry()) PurchaseProgress = *progress;
  // Must follow the progress read: the display answers with CheckProgressing, and
  // OnCheckProcessing then compares PurchaseProgress with LevelCompleted.
  ChangePurchaseProcess(0.0f);
  isStopJoystick = true;
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_Open("app_first");
  // Analytics counts stages from 1, so store index 0 is sent as stage 1.
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendStage_Start(levelGame + 1);
  alreadyShowBtnDailyQuest = store.GetInt(Constants::ShowTutorialDailyQuest, 0) == 1;
  // The check also clears an expired hire, so the event goes out only with a positive remainder.
  // The boost check below works the same way.
  if (const int64_t seconds = CheckStaffCleanerExpiryTimes(); seconds > 0)
    vn::corelib::KEvent::Dispatch("SHOW_STAFF_CLEANER", static_cast<float>(seconds));
  if (const int64_t seconds = CheckBoostExpiryTimes(); seconds > 0)
    vn::corelib::KEvent::Dispatch("SHOW_SEGWAY", static_cast<float>(seconds));
}

void Game::ExtendPurchaseProgress() {
  SaveSystem* save = saveSystem();
  if (save == nullptr || levelGame < 0) return;
  std::vector<int32_t>& progress = save->Data.PurchaseProgress;
  const std::vector<DataLevel>* levels =
      save->SetupStartGameConfig ? &save->SetupStartGameConfig->DataLevels : nullptr;
  // Entries already present are left alone. With one entry and levelGame 2, the loop appends the
  // start values of stores 1 and 2 and stops at size 3.
  while (progress.size() <= static_cast<size_t>(levelGame)) {
    const size_t k = progress.size();
    if (levels != nullptr && k < levels->size()) {
      progress.push_back((*levels)[k].PurchaseProcessStart);
      continue;
    }
    GetLog().Error("Game: store " + std::to_string(k) +
                   " has no entry in SetupStartGameConfig.DataLevels; its purchase progress starts at 0");
    // The zero keeps later entries at their own store's index when the configuration is too short
    // or absent.
    progress.push_back(0);
  }
}

// Points into the record's own array, so writing through it changes the save data; use it before
// anything grows that array.
int32_t* Game::ProgressEntry() const {
  SaveSystem* save = saveSystem();
  if (save == nullptr) {
    GetLog().Error("Game: no save system");
    return nullptr;
  }
  std::vector<int32_t>& progress = save->Data.PurchaseProgress;
  if (levelGame >= 0 && static_cast<size_t>(levelGame) < progress.size())
    return &progress[static_cast<size_t>(levelGame)];
  GetLog().Error("Game: store index " + std::to_string(levelGame) + " is outside PurchaseProgress");
  return nullptr;
}

// The order matters: the shelf is set up before the spawner and desks are wired to it.
// UpdateCashierForShelf then goes over every live shelf, not just the new one.
void Game::AddShelf(Shelf* shelf, bool initShelf) {
  _shelves->emplace_back(shelf);
  if (initShelf) shelf->InitShelf();
  CopyShelves(shelf);
  UpdateClientSpawner();
  UpdateCashierForShelf();
  CheckAddListAvailableProduct(shelf);
}

// Refreshes both directions: desks receive the tables and spawner, shelves receive the desk list.
void Game::AddCashier(Cashier* desk) {
  _cashRegisters->emplace_back(desk);
  UpdateTableForCashier();
  UpdateCashierForShelf();
}

// The casts are independent tests, not an else chain. A holder matching none of them is registered
// nowhere but still counts as a purchase.
void Game::OnSpawned(GoodsHolder* holder) {
  if (auto* shelf = dynamic_cast<Shelf*>(holder)) AddShelf(shelf, true);
  if (auto* desk = dynamic_cast<Cashier*>(holder)) AddCashier(desk);
  if (auto* generator = dynamic_cast<GoodsGenerator*>(holder)) GoodsSpawners.emplace_back(generator);
  if (auto* table = dynamic_cast<Table*>(holder)) AddTable(table);
  if (auto* booth = dynamic_cast<ExperienceBooth*>(holder)) _experienceBooth->emplace_back(booth);
  if (auto* stand = dynamic_cast<ParkCart*>(holder)) {
    _parkCarts->emplace_back(stand);
    stand->InitParkCart();
  }
  if (auto* delivery = dynamic_cast<Delivery*>(holder)) delivery->InitDelivery();
  if (auto* opening = dynamic_cast<Opening*>(holder)) opening->Init();
  // The customer pace and limit follow the stations bought, as they follow the stations reopened.
  UpdateStateSpeed();
  int32_t* entry = ProgressEntry();
  if (entry == nullptr) return;
  // The record leads and the field follows: an entry of 4 makes both 5. Completion is not checked
  // here but when CheckProgressing is raised.
  PurchaseProgress = *entry + 1;
  *entry = PurchaseProgress;
}

// Leaves the purchase progress alone, since the record already counts a restored zone; calling
// OnSpawned instead would count it again on each load.
void Game::OpenZone(GoodsHolder* holder) {
  if (auto* shelf = dynamic_cast<Shelf*>(holder)) AddShelf(shelf, false);
  if (auto* desk = dynamic_cast<Cashier*>(holder)) AddCashier(desk);
  if (auto* generator = dynamic_cast<GoodsGenerator*>(holder)) {
    GoodsSpawners.emplace_back(generator);
    UpdateClientSpawner();
  }
  if (auto* table = dynamic_cast<Table*>(holder)) AddTable(table);
  if (auto* booth = dynamic_cast<ExperienceBooth*>(holder)) _experienceBooth->emplace_back(booth);
  if (auto* stand = dynamic_cast<ParkCart*>(holder)) _parkCarts->emplace_back(stand);
  UpdateStateSpeed();
}

void Game::AddTable(Table* table) {
  _tables->emplace_back(table);
  UpdateTableForCashier();
}

void Game::UpdateTableForCashier() {
  const engine::Action<Client*> paid(this, &Game::OnClientPaid);
  for (const engine::Ref<Cashier>& desk : *_cashRegisters) {
    Cashier* live = desk.Get();
    if (live == nullptr) continue;
    // This method runs again for every table or desk added. Without the test each run would add
    // another handler, and one payment would send the customer to ExitShop several times. It
    // relies on no other subscriber coming first.
    if (!live->ClientPaid.HasListeners()) live->ClientPaid += paid;
    live->InitTable(*_tables, _clientSpawner);
  }
}

void Game::UpdateCashierForShelf() {
  Kestrolane::ClientSpawner* spawner = ClientSpawner();
  if (spawner == nullptr) {
    GetLog().Error("Game: no customer spawner for the shelves");
    return;
  }
  for (const engine::Ref<Shelf>& shelf : *_shelves) {
    if (!shelf) continue;
    shelf->InitCashier(_cashRegisters, spawner);
    // Shelves flagged isFroster need the tables as well as the desks; other shelves get only the
    // desks.
    if (shelf->isFroster) shelf->InitTable(_tables, spawner);
  }
}

void Game::CopyShelves(Shelf* shelf) {
  TempShelves.emplace_back(shelf);
}

void Game::CheckAddListAvailableProduct(Shelf* shelf) {
  if (shelf == nullptr || shelf->isFroster) return;
  for (const engine::Ref<Shelf>& open : ListAvailableProducts) {
    // The first live shelf of a type keeps its place and a second one is not listed. A destroyed
    // entry does not block its type.
    if (open && open->ShelfType == shelf->ShelfType) return;
  }
  ListAvailableProducts.emplace_back(shelf);
}

engine::ui::Sprite Game::GetSpriteByShelfType(Item::ShelfType shelfType) const {
  for (const engine::Ref<Shelf>& open : ListAvailableProducts) {
    if (open && open->ShelfType == shelfType) return open->Icon();
  }
  return {};
}

bool Game::CheckUnlockById(int32_t id) const {
  SaveSystem* save = saveSystem();
  // Covers calls made before Start has filled the member.
  if (save == nullptr) save = SaveSystem::Instance();
  return save != nullptr && SaveSystem::CheckUnlockById(save->Data.UnlockableItemsData, id);
}

// The pointer leads into the offline-income configuration, so it must not outlive that
// configuration. With duplicate ids the first store wins.
const Store* Game::GetStoreById(int32_t storeId) const {
  PlayerRewardOffline* offline = PlayerRewardOffline::instance();
  if (offline == nullptr || !offline->offlineRewardConfig()) return nullptr;
  for (const Store& store : offline->offlineRewardConfig()->Stores) {
    if (store.id == storeId) return &store;
  }
  return nullptr;
}

void Game::ChangePurchaseProcess(float time) {
  if (UIManager* display = UIManager::Instance()) display->ChangePurchaseProcess.Raise(time);
}

void Game::OnCheckProcessing() {
  // Only an exact match counts as completion, so LevelCompleted has to equal a value the progress
  // actually reaches.
  if (PurchaseProgress != LevelCompleted) return;
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  const std::string key = std::string(Constants::Level) + std::to_string(levelGame);
  if (store.HasKey(key)) return;
  // Stored before the panel is asked for, so a repeated CheckProgressing stops at the HasKey test
  // above, even if no display was there.
  store.SetInt(key, 1);
  if (UIManager* display = UIManager::Instance()) display->ShowUICompleted();
}

void Game::OnCheckTurnOnAds() {
  if (DisableAds) return;
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) return;
  PlayerData& data = save->Data;
  if (engine::Runtime::Current().Preferences().GetInt(Constants::BuyEmployFirst, 0) == 1)
    data.TurnOnAdsInter = true;
  // Each pickup is switched on for good once its zone is bought.
  const auto unlockFor = [&](bool& flag, int32_t zoneId) {
    // Flags go only from false to true, so a switch already on skips the lookup and is never taken
    // back here.
    if (!flag && SaveSystem::CheckUnlockById(data.UnlockableItemsData, zoneId)) flag = true;
  };
  // The numbers are zone ids and must match the ids in UnlockableItemsData; renumbering a zone
  // means changing them here too.
  unlockFor(data.TurnOnAdsRVMoney, 9);
  unlockFor(data.TurnOnAdsRVSpeed, 10);
  unlockFor(data.TurnOnAdsRVStaffCleaner, 11);
  ManagerAds* ads = ManagerAds::instance();
  if (data.TurnOnAdsInter && ads != nullptr && !ads->AlreadyAdsInter) {
    // Set before the call because this handler runs on every save; otherwise each save would start
    // the delayed ad again. Without a ManagerAds nothing is marked, so a later run tries again.
    ads->AlreadyAdsInter = true;
    ads->ShowInterDelay();
  }
  // Each switched-on kind starts its pickups once per scene.
  ManagerBonus* bonus = ManagerBonus::Instance();
  if (bonus == nullptr) return;
  if (data.TurnOnAdsRVMoney && !bonus->AlreadyAdsRVMoney) {
    bonus->AlreadyAdsRVMoney = true;
    bonus->TurnOnRewardMoney();
  }
  if (data.TurnOnAdsRVSpeed && !bonus->AlreadyAdsRVSpeed) {
    bonus->AlreadyAdsRVSpeed = true;
    bonus->TurnOnRewardSpeed();
  }
  if (data.TurnOnAdsRVStaffCleaner && !bonus->AlreadyAdsRVStaffCleaner) {
    bonus->AlreadyAdsRVStaffCleaner = true;
    bonus->TurnOnHireStaffCleaner();
  }
}

// The thresholds are cumulative. A draw of 0.85 gives candidate 2 of four types (above 0.75, up to
// 0.875) but candidate 3 of five (above 0.8, up to 0.9).
int32_t Game::CandidateForDraw(float r, size_t typeCount) {
  if (typeCount == 4) {
    if (r <= 0.625f) return 0;
    if (r <= 0.75f) return 1;
    if (r <= 0.875f) return 2;
    return 3;
  }
  if (typeCount == 5) {
    if (r <= 0.6f) return 0;
    if (r <= 0.7f) return 1;
    if (r <= 0.8f) return 2;
    if (r <= 0.9f) return 3;
    return 4;
  }
  return -1;
}

Item::ShelfType Game::SelectShelfTypeFollowRatio(Item::ShelfType shelfType) const {
  const Game* owner = instance() != nullptr ? instance() : this;
  const std::vector<Item::ShelfType>& types = owner->ListShelfType;
  // The wanted type must be at index 0, where CandidateForDraw puts the largest weight.
  // ListShelfType must not repeat a type: a repeated wanted type is dropped each time, leaving
  // fewer candidates than the count used for the draw.
  std::vector<Item::ShelfType> candidates{shelfType};
  for (Item::ShelfType type : types) {
    if (type != shelfType) candidates.push_back(type);
  }
  // Leaving here keeps the -1 of CandidateForDraw from ever being used as an index.
  if (types.size() != 4 && types.size() != 5) return Item::ShelfType::None;
  const float r = engine::Runtime::Current().Random().Value();
  return candidates[static_cast<size_t>(CandidateForDraw(r, types.size()))];
}

void Game::SetIsSpeedBoostedForLevel(bool isBoosted, int64_t durationInSeconds) {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr || save->LevelGame < 0) return;
  SpeedBoostData& slot = SlotFor(save->Data.SpeedBoostDataArray, save->LevelGame);
  slot.IsBoosted = isBoosted;
  // Stores the end moment, not the length: 300 seconds set at 1000 expire at 1300. Clearing passes
  // 0, which stores the current time.
  slot.ExpiryTime = Now() + durationInSeconds;
}

void Game::SetStateOpenStaffForLevel(bool isBoosted, int64_t durationInSeconds) {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr || save->LevelGame < 0) return;
  StaffCleanerData& slot = SlotFor(save->Data.StaffCleanerDataArray, save->LevelGame);
  slot.IsOpen = isBoosted;
  slot.ExpiryTime = Now() + durationInSeconds;
}

// Reports the stored flag alone, without looking at the expiry; CheckBoostExpiryTimes is what
// clears an expired one.
bool Game::GetIsSpeedBoostedForLevel(int32_t level) const {
  SaveSystem* save = SaveSystem::Instance();
  const SpeedBoostData* slot = save != nullptr ? SlotAt(save->Data.SpeedBoostDataArray, level) : nullptr;
  return slot != nullptr && slot->IsBoosted;
}

bool Game::GetIsOpenStaffCleaner(int32_t level) const {
  SaveSystem* save = SaveSystem::Instance();
  const StaffCleanerData* slot = save != nullptr ? SlotAt(save->Data.StaffCleanerDataArray, level) : nullptr;
  return slot != nullptr && slot->IsOpen;
}

int64_t Game::CheckBoostExpiryTimes() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr || !GetIsSpeedBoostedForLevel(save->LevelGame)) return 0;
  // SlotAt cannot be null here, because the flag test above found this very slot. An expiry of
  // 1300 leaves 50 at 1250; at 1300 nothing is left and the boost is cleared.
  const int64_t left = SlotAt(save->Data.SpeedBoostDataArray, save->LevelGame)->ExpiryTime - Now();
  if (left > 0) return left;
  SetIsSpeedBoostedForLevel(false, 0);
  return 0;
}

// Same steps as CheckBoostExpiryTimes, on the staff cleaner's own array, so the two run out
// independently.
int64_t Game::CheckStaffCleanerExpiryTimes() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr || !GetIsOpenStaffCleaner(save->LevelGame)) return 0;
  const int64_t left = SlotAt(save->Data.StaffCleanerDataArray, save->LevelGame)->ExpiryTime - Now();
  if (left > 0) return left;
  SetStateOpenStaffForLevel(false, 0);
  return 0;
}

void Game::VibrationEffect() const {
  PlayerSetting* settings = PlayerSetting::instance();
  if (settings != nullptr && settings->GetVibration())
    haptics::Haptics::Current().PlayPreset(haptics::HapticPreset::MediumImpact);
}

void Game::UpdateClientSpawner() {
  if (Kestrolane::ClientSpawner* spawner = ClientSpawner())
    spawner->Init(_shelves, _cashRegisters, _tables, _parkCarts, _experienceBooth);
}

void Game::UpdateStateSpeed() {
  Kestrolane::ClientSpawner* spawner = ClientSpawner();
  if (spawner == nullptr) return;
  // Each event is tested on its own, so a missing listener on one does not hold back the other.
  if (spawner->ChangeSpeedSpawn.HasListeners()) spawner->ChangeSpeedSpawn.Raise();
  if (spawner->ChangeSpeedClient.HasListeners()) spawner->ChangeSpeedClient.Raise();
}

void Game::OnClientPaid(Client* client) {
  if (Kestrolane::ClientSpawner* spawner = ClientSpawner()) spawner->ExitShop(client);
}

Item::ShelfType Game::FullestShelfType(const std::vector<engine::Ref<Shelf>>& shelves) const {
  // The type list comes from the registered Game, falling back to this one when none is
  // registered.
  const Game* owner = instance() != nullptr ? instance() : this;
  Item::ShelfType fullest = Item::ShelfType::None;
  int32_t most = 0;
  for (Item::ShelfType type : owner->ListShelfType) {
    int32_t sum = 0;
    for (const engine::Ref<Shelf>& shelf : shelves) {
      if (shelf && shelf->ShelfType == type) sum += shelf->GoodsCount();
    }
    // The strict comparison from 0 settles the edge cases: sums of 3, 5 and 5 choose the second
    // type, and all zeros leave None. Goods on unavailable shelves count too, though ShelfOfType
    // later skips those shelves.
    if (sum > most) {
      most = sum;
      fullest = type;
    }
  }
  return fullest;
}

Shelf* Game::ShelfOfType(const std::vector<engine::Ref<Shelf>>& shelves, Item::ShelfType type) {
  if (type == Item::ShelfType::None) return nullptr;
  Shelf* best = nullptr;
  int32_t most = 0;
  for (const engine::Ref<Shelf>& shelf : shelves) {
    if (!shelf || shelf->ShelfType != type || !shelf->IsAvailable()) continue;
    // Starting from 0, an empty shelf never wins, so the result is null when the type has no goods
    // on an available shelf.
    if (shelf->GoodsCount() > most) {
      most = shelf->GoodsCount();
      best = shelf.Get();
    }
  }
  return best;
}

// When all shelves are empty the wanted type is None; if the draw keeps it, ShelfOfType returns
// null and GetShelf moves on to its fallback.
Shelf* Game::RandomGroupShelf(const std::vector<engine::Ref<Shelf>>& shelves) const {
  return ShelfOfType(shelves, SelectShelfTypeFollowRatio(FullestShelfType(shelves)));
}

Shelf* Game::RandomAvailableShelf(const std::vector<engine::Ref<Shelf>>& shelves) {
  if (shelves.empty()) return nullptr;
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(shelves.size()));
  Shelf* shelf = shelves[static_cast<size_t>(index)].Get();
  // There is one draw and no retry, so the result can be null while other shelves are available.
  // Goods are not checked, so an empty shelf may be returned.
  return shelf != nullptr && shelf->IsAvailable() ? shelf : nullptr;
}

Shelf* Game::GetShelf(const std::vector<engine::Ref<Shelf>>& shelves) const {
  if (Shelf* shelf = RandomGroupShelf(shelves)) return shelf;
  return RandomAvailableShelf(shelves);
}

ParkCart* Game::GetParkCart() const {
  ParkCart* best = nullptr;
  for (const engine::Ref<ParkCart>& stand : *_parkCarts) {
    if (!stand || !stand->IsAvailable()) continue;
    // The first available stand is taken whatever its count, so one without carts can be returned.
    if (best == nullptr || stand->Count() > best->Count()) best = stand.Get();
  }
  return best;
}

ParkCart* Game::FindParkCartMinCount() const {
  ParkCart* best = nullptr;
  for (const engine::Ref<ParkCart>& stand : *_parkCarts) {
    // Tests IsInit, not IsAvailable as GetParkCart does, so a stand that is currently unavailable
    // can still be chosen.
    if (!stand || !stand->IsInit) continue;
    if (best == nullptr || stand->Count() < best->Count()) best = stand.Get();
  }
  return best;
}

ExperienceBooth* Game::GetExperienceBoothEmpty() const {
  // Booths are tried in list order, so an earlier one is taken again as soon as it is available.
  for (const engine::Ref<ExperienceBooth>& booth : *_experienceBooth) {
    if (booth && booth->IsAvailable()) return booth.Get();
  }
  return nullptr;
}

}  // namespace Kestrolane
