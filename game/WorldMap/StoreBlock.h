#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Config/DataOfflineReward.h"
#include "game/Config/Store.h"
#include "game/Model/StoreData.h"
#include "game/WorldMap/CustomerSpawner.h"

namespace Kestrolane {

struct OfflineRewardData;

// One store on the world map. An open store earns its level's income per step up to a cap, both
// while the app was closed (banked when the map loads) and while the map is shown, and is claimed
// as money; a level-up raises income and cap and swaps the model at levels 4 and 9.
//
// A claim never loses or repeats money at a frame boundary: the record's reward is the income shown
// plus what the count-up has not yet paid, and each count-up step saves the record in the frame it
// adds its part to "SO_PlayerMoney".
class StoreBlock : public engine::Behaviour {
 public:
  // Level to model index, checked from the highest level down.
  static constexpr int32_t kModelLevels[][2] = {{9, 2}, {4, 1}};
  static constexpr float kClaimDelay = 1.0f;
  static constexpr float kClaimDuration = 0.3f;

  void LoadData();
  // LoadData, then marks the block initialised.
  void InitializeStore();

  // The row at the current level; 0 without one.
  int32_t GetReward() const;
  int32_t Rewardmax() const;
  int32_t MoneyLevelUp() const;
  int32_t LengthArr() const;
  // The level stored in the record.
  int32_t Level() const;
  const Kestrolane::Store* store() const { return _store; }

  // One level up (capped at the table's last row), its model and effect, saved with the record by
  // the caller in the same frame.
  void InsceaseLevel();
  // The claim button: pays out the income shown, counted up after a short delay.
  void OnClickClaim();
  // Hides the lock model and shows the store's model with confetti, or without effects.
  void Unclock();
  void AlreadyUnlock();

  int32_t RewardOfflineStore() const { return rewardOfflineStore; }
  int32_t CurrentLevel() const { return currentLevel; }
  bool IsMax() const { return isMax; }
  bool IsShopInitialized() const { return isShopInitialized; }
  void SetShopInitialized(bool initialized) { isShopInitialized = initialized; }
  // Income still being counted into the player's money.
  int32_t PendingClaim() const { return _pendingClaim; }

  // Editor fields.
  int32_t idStore = 0;
  std::string nameStore;
  engine::ui::Sprite iconStore;
  bool isUnlock = false;
  bool isYoureHere = false;
  engine::Ref<engine::GameObject> imageUnlock;
  engine::Ref<engine::GameObject> imgYoureHere;
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::ui::Text> txtReward;
  engine::Ref<engine::GameObject> imageCountTime;
  engine::Ref<engine::ui::Image> imageFill;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::GameObject> objLock;
  std::vector<engine::Ref<engine::GameObject>> objUnLock;
  engine::Ref<CustomerSpawner> customerSpawner;

  template <class V>
  void VisitFields(V& v) {
    v("idStore", idStore);
    v("nameStore", nameStore);
    v("iconStore", iconStore);
    v("imageUnlock", imageUnlock);
    v("imgYoureHere", imgYoureHere);
    v("content", content);
    v("txtReward", txtReward);
    v("imageCountTime", imageCountTime);
    v("imageFill", imageFill);
    v("btnClaim", btnClaim);
    v("objLock", objLock);
    v("objUnLock", objUnLock);
    v("customerSpawner", customerSpawner);
  }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // The record entry of this block, looked up by id each time; null without one.
  StoreData* storeData() const;
  const DataOfflineReward* RowAt(int32_t level) const;
  void CheckMaxReward();
  void ShowUI();
  void ShowObjecUnlock(bool confetti, bool animation);
  void PayClaimStep(int32_t paidSoFar);
  void FinishClaim();
  static void SaveRecord();

  const Kestrolane::Store* _store = nullptr;
  int32_t currentLevel = 0;
  int32_t rewardOfflineStore = 0;
  bool isShopInitialized = false;
  bool isMax = false;
  float timer = 0.0f;
  float timeInterval = 0.0f;
  int32_t modelIndex = 0;
  int32_t _pendingClaim = 0;
  int32_t _claimPaid = 0;
  bool _claimHooked = false;
};

}  // namespace Kestrolane
