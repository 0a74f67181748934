#pragma once

#include <vector>

namespace sharedvars {

// The saved record of a float list: {"list":[0.5]}.
struct ListFloat {
  std::vector<float> list;

  template <class V>
  void VisitFields(V& v) {
    v("list", list);
  }
  friend bool operator==(const ListFloat&, const ListFloat&) = default;
};

}  // namespace sharedvars
