#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/LaunchOps/Analytics/CustomEventParam.h"

namespace Velmorant::LaunchOps {

// Builds a parameter list: Add appends a new parameter; ToList gives the group's own list.
template <class TParam, class TValue>
class CustomEventParamGroup {
 public:
  void Add(std::string name, TValue value) { _list.push_back(TParam(std::move(name), std::move(value))); }
  std::vector<TParam>& ToList() { return _list; }

 private:
  std::vector<TParam> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<CustomEventStringParam, std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<CustomEventLongParam, int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<CustomEventDoubleParam, double>;

}  // namespace Velmorant::LaunchOps
