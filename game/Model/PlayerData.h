#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Model/SpeedBoostData.h"
#include "game/Model/StaffCleanerData.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Model/UpgradableItemData.h"

namespace Kestrolane {

// The save record ("data_key"): one for the whole game. The boost arrays hold one slot per store
// index; an empty slot reads as not running and is written as an entry of zeros.
struct PlayerData {
  std::vector<int32_t> ResourcesCounts;
  std::vector<int32_t> PurchaseProgress;
  std::vector<UnlockableItemData> UnlockableItemsData;
  std::vector<UpgradableItemData> UpgradableItemsData;
  std::vector<int32_t> StartLevelData;
  bool TurnOnAdsInter = false;
  bool TurnOnAdsRVMoney = false;
  bool TurnOnAdsRVSpeed = false;
  bool TurnOnAdsRVStaffCleaner = false;
  std::vector<std::optional<SpeedBoostData>> SpeedBoostDataArray;
  std::vector<std::optional<StaffCleanerData>> StaffCleanerDataArray;

  template <class V>
  void VisitFields(V& v) {
    v("ResourcesCounts", ResourcesCounts);
    v("PurchaseProgress", PurchaseProgress);
    v("UnlockableItemsData", UnlockableItemsData);
    v("UpgradableItemsData", UpgradableItemsData);
    v("StartLevelData", StartLevelData);
    v("TurnOnAdsInter", TurnOnAdsInter);
    v("TurnOnAdsRVMoney", TurnOnAdsRVMoney);
    v("TurnOnAdsRVSpeed", TurnOnAdsRVSpeed);
    v("TurnOnAdsRVStaffCleaner", TurnOnAdsRVStaffCleaner);
    v("SpeedBoostDataArray", SpeedBoostDataArray);
    v("StaffCleanerDataArray", StaffCleanerDataArray);
  }

  // The record's JSON text, empty boost slots written as entries of zeros.
  std::string ToJson() const;
};

}  // namespace Kestrolane
