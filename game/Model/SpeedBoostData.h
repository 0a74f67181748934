#pragma once

#include <cstdint>

namespace Kestrolane {

// A store's running speed boost; ExpiryTime is Unix seconds, UTC.
struct SpeedBoostData {
  int32_t Level = 0;
  bool IsBoosted = false;
  int64_t ExpiryTime = 0;

  template <class V>
  void VisitFields(V& v) {
    v("Level", Level);
    v("IsBoosted", IsBoosted);
    v("ExpiryTime", ExpiryTime);
  }
};

}  // namespace Kestrolane
