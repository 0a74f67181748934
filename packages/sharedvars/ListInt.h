#pragma once

#include <cstdint>
#include <vector>

namespace sharedvars {

// The saved record of a number list: {"list":[1,3]}.
struct ListInt {
  std::vector<int32_t> list;

  template <class V>
  void VisitFields(V& v) {
    v("list", list);
  }
  friend bool operator==(const ListInt&, const ListInt&) = default;
};

}  // namespace sharedvars
