/*
 * Holds the name-value pair of a custom-event parameter and the vector types that carry such pairs
 * through CustomEventDelegator to the handlers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Velmorant::LaunchOps {

// One named, typed parameter of a custom event.
template <class T>
struct CustomEventParam {
  CustomEventParam() = default;
  // Takes both by value and moves them in, so a caller's temporary string is not copied.
  CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}

  std::string Name;
  // The braces make a default-constructed long or double 0 instead of indeterminate.
  T Value{};
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

using CustomEventStringParams = std::vector<CustomEventStringParam>;
using CustomEventLongParams = std::vector<CustomEventLongParam>;
using CustomEventDoubleParams = std::vector<CustomEventDoubleParam>;

}  // namespace Velmorant::LaunchOps
