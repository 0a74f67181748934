#pragma once

#include <cstdint>

namespace Kestrolane {

// One store's start values in a new save record.
struct DataLevel {
  int32_t level = 0;
  int32_t PurchaseProcessStart = 0;

  template <class V>
  void VisitFields(V& v) {
    v("level", level);
    v("PurchaseProcessStart", PurchaseProcessStart);
  }
};

}  // namespace Kestrolane
