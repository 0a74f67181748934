#pragma once

#include <cstdint>
#include <string>

namespace Kestrolane {

// The range of goods in one delivery order of a store.
struct Quantity {
  std::string level;
  int32_t min = 0;
  int32_t max = 0;

  template <class V>
  void VisitFields(V& v) {
    v("level", level);
    v("min", min);
    v("max", max);
  }
};

}  // namespace Kestrolane
