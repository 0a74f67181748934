#pragma once

#include <string>
#include <vector>

namespace sharedvars {

// The saved record of a text list: {"list":["a"]}.
struct ListString {
  std::vector<std::string> list;

  template <class V>
  void VisitFields(V& v) {
    v("list", list);
  }
  friend bool operator==(const ListString&, const ListString&) = default;
};

}  // namespace sharedvars
