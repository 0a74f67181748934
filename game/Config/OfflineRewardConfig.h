#pragma once

#include <cstdint>
#include <vector>

#include "game/Config/Store.h"

namespace Kestrolane {

// The world map's stores and offline income; a stored record of a lower Version is rebuilt.
struct OfflineRewardConfig {
  int32_t Version = 0;
  std::vector<Store> Stores;
  int32_t RewardIncrementInterval = 0;

  template <class V>
  void VisitFields(V& v) {
    v("Version", Version);
    v("Stores", Stores);
    v("RewardIncrementInterval", RewardIncrementInterval);
  }
};

}  // namespace Kestrolane
