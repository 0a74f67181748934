#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Model/StoreData.h"

namespace Kestrolane {

// The world map's offline-income record ("data_reward_offline"). LastTimeQuit is the local time
// of the last save in DateTime's general text.
struct OfflineRewardData {
  std::vector<StoreData> Stores;
  std::string LastTimeQuit;
  int32_t RewardIncrementInterval = 0;
  float Version = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("Stores", Stores);
    v("LastTimeQuit", LastTimeQuit);
    v("RewardIncrementInterval", RewardIncrementInterval);
    v("Version", Version);
  }
};

}  // namespace Kestrolane
