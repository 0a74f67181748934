#pragma once

#include <cstdint>

namespace Kestrolane {

// Table timers: eating and garbage, in seconds; the two money fields have no reader.
struct TableConfig {
  float TimeEat = 0.0f;
  float TimeCollectGarbage = 0.0f;
  int32_t MoneyAtTable = 0;
  int32_t MoneyAtChair = 0;

  template <class V>
  void VisitFields(V& v) {
    v("TimeEat", TimeEat);
    v("TimeCollectGarbage", TimeCollectGarbage);
    v("MoneyAtTable", MoneyAtTable);
    v("MoneyAtChair", MoneyAtChair);
  }
};

}  // namespace Kestrolane
