#pragma once

#include <cstdint>

namespace Kestrolane {

// A store's running free cleaner; ExpiryTime is Unix seconds, UTC.
struct StaffCleanerData {
  int32_t Level = 0;
  bool IsOpen = false;
  int64_t ExpiryTime = 0;

  template <class V>
  void VisitFields(V& v) {
    v("Level", Level);
    v("IsOpen", IsOpen);
    v("ExpiryTime", ExpiryTime);
  }
};

}  // namespace Kestrolane
