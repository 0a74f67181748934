#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Config/StarLevelConfig.h"
#include "game/Model/PlayerData.h"
#include "game/Systems/Initializable.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

// Loads and writes the save record under "data_key" and knows this scene's store index. It belongs
// in Bootstrap's creation list: every other component reaches Instance() and Data from its own
// enable or start step on.
class SaveSystem : public Initializable {
 public:
  // The scene's save system, from its Initialize() until it is destroyed.
  static SaveSystem* Instance();
  // The store index of the last save system initialised in this run, -1 before any.
  static int32_t LastLevelGame();

  void Initialize() override;

  // Reads "data_key" into Data, or starts and writes a new record when there is none (or it is
  // unreadable: the text is kept under "data_key_unreadable").
  void LoadData();
  // Gives missing or empty boost arrays NumberofLevel empty slots.
  void InitDataArray();
  // Runs CheckTurnOnAds, then writes Data under "data_key" and flushes the store.
  void SaveData();

  // The waiting-customer counter of zone `id` in the active scene ("client_wait_shelf_<build
  // index>_<id>"), 0 when absent; stored without a flush.
  int32_t GetSavedClientWaitAtShelf(int32_t id) const;
  void SaveClientWaitAtShelf(int32_t id, int32_t data) const;

  // The star thresholds of this store, or [0] when the configuration has none for it.
  std::vector<int32_t> GetArrayStarRequirements() const;
  // StartLevelData[LevelGame] = numOfStar, then SaveData().
  void SaveStarLevel(int32_t numOfStar);
  static bool CheckUnlockById(std::vector<UnlockableItemData>& list, int32_t id);

  // Editor fields.
  int32_t LevelGame = 0;
  int32_t PurchaseProcessStart = 0;
  std::shared_ptr<const Kestrolane::SetupStartGameConfig> SetupStartGameConfig;
  std::shared_ptr<const Kestrolane::StarLevelConfig> StarLevelConfig;

  int32_t NumberofLevel = 0;
  PlayerData Data;
  // Run before every save and after an existing record is loaded.
  engine::Event<> CheckTurnOnAds;

  template <class V>
  void VisitFields(V& v) {
    v("LevelGame", LevelGame);
    v("PurchaseProcessStart", PurchaseProcessStart);
    v("SetupStartGameConfig", SetupStartGameConfig);
    v("StarLevelConfig", StarLevelConfig);
  }

 protected:
  void OnDestroy() override;

 private:
  // The element of a per-store list at LevelGame, or null with an error naming the list.
  int32_t* AtLevelGame(std::vector<int32_t>& list, const char* listName) const;
  void MoveLegacyCurrencies();

  sharedvars::ScriptableInt* _playerGold = nullptr;
  sharedvars::ScriptableInt* _playerGem = nullptr;
};

}  // namespace Kestrolane
