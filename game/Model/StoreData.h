/*
 * A plain record that starts locked with zero amounts; VisitFields pairs each field with the name
 * a visitor sees.
 */
#pragma once

#include <cstdint>

namespace Kestrolane {

// One store's offline-income state.
struct StoreData {
  int32_t id = 0;
  bool isUnlock = false;
  int32_t levelReward = 0;
  int32_t reward = 0;

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("isUnlock", isUnlock);
    v("levelReward", levelReward);
    v("reward", reward);
  }
};

}  // namespace Kestrolane
