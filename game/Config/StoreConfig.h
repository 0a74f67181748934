#pragma once

#include <cstdint>
#include <vector>

namespace Kestrolane {

// How many customers and cars the world map animates around a store of each level.
struct StoreConfig {
  struct LevelData {
    int32_t level = 0;
    int32_t maxCustomers = 0;
    int32_t numOfCar = 0;

    template <class V>
    void VisitFields(V& v) {
      v("level", level);
      v("maxCustomers", maxCustomers);
      v("numOfCar", numOfCar);
    }
  };

  std::vector<LevelData> Levels;

  template <class V>
  void VisitFields(V& v) {
    v("Levels", Levels);
  }
};

}  // namespace Kestrolane
