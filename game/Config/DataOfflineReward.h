#pragma once

#include <cstdint>

namespace Kestrolane {

// One offline-income level of a store.
struct DataOfflineReward {
  int32_t level = 0;
  int32_t OfflineReward = 0;
  int32_t MaxReward = 0;
  int32_t LevelUpMoney = 0;

  template <class V>
  void VisitFields(V& v) {
    v("level", level);
    v("OfflineReward", OfflineReward);
    v("MaxReward", MaxReward);
    v("LevelUpMoney", LevelUpMoney);
  }
};

}  // namespace Kestrolane
