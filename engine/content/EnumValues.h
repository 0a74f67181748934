#pragma once

#include <concepts>
#include <ranges>

namespace engine {

// An enumeration that content files may hold declares its valid values with a function found by
// argument-dependent lookup, next to the enumeration (a hidden friend for a class member):
//
//   constexpr std::array<Direction, 3> EnumValues(Direction) { return {Direction::X, ...}; }
//
// The content reader refuses any other number with the field named.
template <class T>
concept HasEnumValues = requires(T value) {
  { EnumValues(value) } -> std::ranges::range;
};

}  // namespace engine
