#pragma once

#include <cstdint>
#include <vector>

namespace Kestrolane {

// The player's walking speed and carrying capacity per upgrade level.
struct UpgradePlayerConfig {
  std::vector<float> speed;
  std::vector<int32_t> capacity;

  template <class V>
  void VisitFields(V& v) {
    v("speed", speed);
    v("capacity", capacity);
  }
};

}  // namespace Kestrolane
