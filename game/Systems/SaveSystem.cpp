/*
 * Restores the player's record at the start of a scene and writes it back on request. Initialize
 * fills the shared slot and the store count, then loads the record and finally moves old currency
 * counts into the shared variables. Other components change Data directly and call SaveData, which
 * lets listeners run before the text is built. Per-store lists are indexed by LevelGame through
 * AtLevelGame, which checks the range.
 */
#include "game/Systems/SaveSystem.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/SavedRecord.h"

namespace Kestrolane {

namespace {

struct SaveSystemStatics {
  engine::Ref<SaveSystem> instance;
  // Outlives the save system: OnDestroy resets the instance but not this index, so it can still be
  // read between scenes.
  int32_t lastLevelGame = -1;
};

SaveSystemStatics& Statics() {
  return engine::Runtime::Current().Statics<SaveSystemStatics>();
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

// The build index keeps equal zone ids of different scenes apart: zone 7 in the scene with build
// index 2 gives "client_wait_shelf_2_7".
std::string ClientWaitKey(int32_t id) {
  const int32_t buildIndex = engine::Runtime::Current().Scenes().ActiveScene().BuildIndex();
  return std::string(Constants::CLIENT_WAIT_SHELF) + "_" + std::to_string(buildIndex) + "_" +
         std::to_string(id);
}

}  // namespace

SaveSystem* SaveSystem::Instance() {
  return Statics().instance.Get();
}

int32_t SaveSystem::LastLevelGame() {
  return Statics().lastLevelGame;
}

void SaveSystem::Initialize() {
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
  // The slot and NumberofLevel are set before LoadData, which sizes the per-store lists by that
  // number and raises CheckTurnOnAds, whose listeners may ask for Instance().
  Statics().instance = engine::Ref<SaveSystem>(this);
  Statics().lastLevelGame = LevelGame;
  NumberofLevel = SetupStartGameConfig ? static_cast<int32_t>(SetupStartGameConfig->DataLevels.size()) : 0;
  if (!SetupStartGameConfig) GetLog().Error("SaveSystem: no SetupStartGameConfig; the game has no stores");
  LoadData();
  MoveLegacyCurrencies();
}

void SaveSystem::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void SaveSystem::LoadData() {
  if (std::optional<PlayerData> saved = ReadSavedRecord<PlayerData>(Constants::DATA_KEY, "SaveSystem")) {
    Data = std::move(*saved);
    InitDataArray();
    CheckTurnOnAds.Raise();
    return;
  }
  Data = PlayerData{};
  Data.PurchaseProgress.assign(static_cast<size_t>(NumberofLevel), 0);
  Data.StartLevelData.assign(static_cast<size_t>(NumberofLevel), 0);
  for (size_t i = 0; SetupStartGameConfig && i < SetupStartGameConfig->DataLevels.size(); ++i) {
    // The index is in range because PurchaseProgress was given NumberofLevel entries, the size of
    // DataLevels.
    Data.PurchaseProgress[i] = SetupStartGameConfig->DataLevels[i].PurchaseProcessStart;
  }
  // Runs after the loop so that this scene's own start value replaces the configured one for its
  // store.
  if (int32_t* progress = AtLevelGame(Data.PurchaseProgress, "PurchaseProgress"))
    *progress = PurchaseProcessStart;
  InitDataArray();
  SaveData();
}

void SaveSystem::InitDataArray() {
  if (Data.SpeedBoostDataArray.empty()) Data.SpeedBoostDataArray.resize(static_cast<size_t>(NumberofLevel));
  if (Data.StaffCleanerDataArray.empty())
    Data.StaffCleanerDataArray.resize(static_cast<size_t>(NumberofLevel));
}

void SaveSystem::SaveData() {
  // Listeners run before ToJson, so changes they make to Data are part of the text written below.
  CheckTurnOnAds.Raise();
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  store.SetString(Constants::DATA_KEY, Data.ToJson());
  store.Flush();
}

// Older saves kept the currencies in the record; they move into the shared variables once, and the
// record is written again on every start while the array is not empty.
void SaveSystem::MoveLegacyCurrencies() {
  std::vector<int32_t>& counts = Data.ResourcesCounts;
  if (counts.empty()) return;
  sharedvars::ScriptableInt* const currencies[] = {_playerGold, _playerGem};
  // Entry 0 is gold and entry 1 is gems; later entries stay untouched. Counts of [120, 0, 4] set
  // gold to 120, leave the gems alone and become [0, 0, 4]. Zeroing a moved count keeps the next
  // start from overwriting the current balance with the old one.
  for (size_t i = 0; i < 2 && i < counts.size(); ++i) {
    if (counts[i] < 1 || currencies[i] == nullptr) continue;
    currencies[i]->SetValue(counts[i]);
    counts[i] = 0;
  }
  SaveData();
}

int32_t SaveSystem::GetSavedClientWaitAtShelf(int32_t id) const {
  return engine::Runtime::Current().Preferences().GetInt(ClientWaitKey(id), 0);
}

void SaveSystem::SaveClientWaitAtShelf(int32_t id, int32_t data) const {
  engine::Runtime::Current().Preferences().SetInt(ClientWaitKey(id), data);
}

std::vector<int32_t> SaveSystem::GetArrayStarRequirements() const {
  if (!StarLevelConfig) {
    GetLog().Warning("Cannot get data");
    return {0};
  }
  const auto& levels = StarLevelConfig->StarLevels;
  if (levels.empty()) return {0};
  if (LevelGame < 0 || static_cast<size_t>(LevelGame) >= levels.size()) {
    GetLog().Error("SaveSystem: LevelGame " + std::to_string(LevelGame) + " is outside StarLevels (" +
                   std::to_string(levels.size()) + " entries)");
    return {0};
  }
  return levels[static_cast<size_t>(LevelGame)].LevelStarRequirements;
}

void SaveSystem::SaveStarLevel(int32_t numOfStar) {
  if (int32_t* stars = AtLevelGame(Data.StartLevelData, "StartLevelData")) *stars = numOfStar;
  SaveData();
}

bool SaveSystem::CheckUnlockById(std::vector<UnlockableItemData>& list, int32_t id) {
  return UnlockableItemData::IsUnlockedById(list, id);
}

// The pointer leads into the list itself, so use it at once; resizing the list would invalidate
// it.
int32_t* SaveSystem::AtLevelGame(std::vector<int32_t>& list, const char* listName) const {
  if (LevelGame >= 0 && static_cast<size_t>(LevelGame) < list.size())
    return &list[static_cast<size_t>(LevelGame)];
  GetLog().Error("SaveSystem: LevelGame " + std::to_string(LevelGame) + " is outside " + listName + " (" +
                 std::to_string(list.size()) + " entries)");
  return nullptr;
}

}  // namespace Kestrolane
