#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Config/DataOfflineReward.h"

namespace Kestrolane {

// One store of the world map with its offline-income levels.
struct Store {
  int32_t id = 0;
  std::string nameStore;
  std::vector<DataOfflineReward> DataOfflineRewards;

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("nameStore", nameStore);
    v("DataOfflineRewards", DataOfflineRewards);
  }
};

}  // namespace Kestrolane
