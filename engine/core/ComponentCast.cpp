/*
 * Numbers types 0, 1, 2 in order of first request; a repeated type gets its earlier number back.
 */
#include "engine/core/ComponentCast.h"

#include <typeindex>
#include <unordered_map>

namespace engine {

uint32_t ComponentTypeNumber(const std::type_info& type) {
  static std::unordered_map<std::type_index, uint32_t> numbers;
  const auto [at, added] = numbers.try_emplace(type, static_cast<uint32_t>(numbers.size()));
  return at->second;
}

}  // namespace engine
