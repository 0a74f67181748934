#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Config/CashierConfig.h"
#include "game/Config/DeliveryConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GoodGeneralConfig.h"
#include "game/Config/Store.h"
#include "game/Config/TableConfig.h"
#include "game/Config/UpgradePlayerConfig.h"
#include "game/Config/UpgradeStaffConfig.h"
#include "game/Item/Item.h"

namespace Kestrolane {

class GoodsHolder;
class SaveSystem;

// The store scene's coordinator: it counts the store's purchase progress and detects completion,
// keeps the ad switches and the two timed boosts of the save record, draws the shelf type a new
// customer wants and plays the haptics. A later coordinator replaces the earlier one.
class Game : public engine::Behaviour {
 public:
  // The scene's coordinator.
  static Game* instance();

  // The candidate a draw r in [0, 1] picks among `typeCount` shelf types: the wanted type weighs
  // 0.625 of 4 types and 0.6 of 5, each other type the same share of the rest. -1 for any other
  // count.
  static int32_t CandidateForDraw(float r, size_t typeCount);

  // A zone was just bought: one more purchase in this store's progress (saved with the next write).
  void OnSpawned(GoodsHolder* holder);
  // The zone record's IsUnlocked of the first record with `id`, false when there is none.
  bool CheckUnlockById(int32_t id) const;
  // The offline-income configuration's store with `storeId`, or null.
  const Store* GetStoreById(int32_t storeId) const;
  // Raises the display's ChangePurchaseProcess; the display answers with CheckProgressing.
  void ChangePurchaseProcess(float time);
  // Marks the store complete ("Level" + store index) and shows the panel, once.
  void OnCheckProcessing();
  // The ad switches of the record; runs before every save.
  void OnCheckTurnOnAds();
  // `t` first, then the other types of ListShelfType, and one draw among them; None unless the list
  // holds 4 or 5 types.
  Item::ShelfType SelectShelfTypeFollowRatio(Item::ShelfType shelfType) const;

  // Boosts of this store in the record, expiring `durationInSeconds` from now; saved with the next
  // write.
  void SetIsSpeedBoostedForLevel(bool isBoosted, int64_t durationInSeconds);
  void SetStateOpenStaffForLevel(bool isBoosted, int64_t durationInSeconds);
  bool GetIsSpeedBoostedForLevel(int32_t level) const;
  bool GetIsOpenStaffCleaner(int32_t level) const;
  // The seconds left of this store's boost, 0 when none runs; an expired boost is cleared.
  int64_t CheckBoostExpiryTimes();
  int64_t CheckStaffCleanerExpiryTimes();

  // The medium-impact haptic preset when the player allows vibration.
  void VibrationEffect() const;

  // Raised by the display when the purchase progress changes.
  engine::Event<> CheckProgressing;

  // Editor fields.
  engine::Ref<engine::GameObject> posPlayerInit;
  int32_t Money = 0;
  engine::Ref<engine::GameObject> TimeLineFill;
  std::shared_ptr<const Kestrolane::GoodGeneralConfig> GoodGeneralConfig;
  std::shared_ptr<const Kestrolane::TableConfig> TableConfig;
  std::shared_ptr<const UpgradePlayerConfig> PlayerConfig;
  std::shared_ptr<const UpgradeStaffConfig> StaffConfig;
  std::shared_ptr<const Kestrolane::CashierConfig> CashierConfig;
  std::shared_ptr<const Kestrolane::GameConfig> GameConfig;
  std::shared_ptr<const Kestrolane::DeliveryConfig> DeliveryConfig;
  int32_t LevelCompleted = 0;
  std::vector<Item::ShelfType> ListShelfType;
  engine::Ref<engine::GameObject> TriggerSceneTransfer;
  bool DisableAds = false;
  int32_t sceneId = 0;

  // This store's purchase progress, kept equal to the record's entry.
  int32_t PurchaseProgress = 0;
  bool isStopJoystick = false;
  bool alreadyShowBtnDailyQuest = false;
  SaveSystem* saveSystem() const;
  int32_t levelGame = 0;

  template <class V>
  void VisitFields(V& v) {
    v("posPlayerInit", posPlayerInit);
    v("Money", Money);
    v("TimeLineFill", TimeLineFill);
    v("GoodGeneralConfig", GoodGeneralConfig);
    v("TableConfig", TableConfig);
    v("PlayerConfig", PlayerConfig);
    v("StaffConfig", StaffConfig);
    v("CashierConfig", CashierConfig);
    v("GameConfig", GameConfig);
    v("DeliveryConfig", DeliveryConfig);
    v("LevelCompleted", LevelCompleted);
    v("ListShelfType", ListShelfType);
    v("TriggerSceneTransfer", TriggerSceneTransfer);
    v("DisableAds", DisableAds);
    v("sceneId", sceneId);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Grows the record's purchase progress up to this store's index with the stores' start values.
  void ExtendPurchaseProgress();
  // The record's progress entry of this store, or null with an error naming the index.
  int32_t* ProgressEntry() const;

  engine::Ref<SaveSystem> _saveSystem;
};

}  // namespace Kestrolane
