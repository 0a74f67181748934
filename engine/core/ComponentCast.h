#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A dense process-wide number for a component's most-derived type, given when its first instance
// is attached to an object.
uint32_t ComponentTypeNumber(const std::type_info& type);

namespace detail {

template <class T>
class CastTable {
 public:
  static T* Cast(Component& component, uint32_t type) {
    std::vector<std::ptrdiff_t>& offsets = Offsets();
    if (type >= offsets.size()) offsets.resize(type + 1, kUnknown);
    std::ptrdiff_t offset = offsets[type];
    if (offset == kUnknown) [[unlikely]]
      offset = offsets[type] = OffsetOf(component);
    if (offset == kNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
  }

 private:
  static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNone = kUnknown + 1;

  static std::ptrdiff_t OffsetOf(Component& component) {
    T* part = dynamic_cast<T*>(&component);
    if (part == nullptr) return kNone;
    return reinterpret_cast<const char*>(part) - reinterpret_cast<const char*>(&component);
  }

  static std::vector<std::ptrdiff_t>& Offsets() {
    static std::vector<std::ptrdiff_t> offsets;
    return offsets;
  }
};

}  // namespace detail

// The component as a T (any base or interface of it), or null: what dynamic_cast gives, without
// walking the inheritance graph at each call. The answer depends only on the component's
// most-derived type, so it is worked out once for each pair of that type and T, and kept as the
// distance from the component to its T part in a table of T indexed by the type's number.
template <class T>
T* ComponentCast(Component& component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return &component;
  } else {
    return detail::CastTable<T>::Cast(component, component._typeNumber);
  }
}

}  // namespace engine
