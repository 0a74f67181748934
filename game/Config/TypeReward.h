#pragma once

#include <array>
#include <cstdint>

namespace Kestrolane {

// The kind of a star reward, saved by number.
enum class TypeReward : int32_t { Money = 0, Diamond = 1, None = 2 };

constexpr std::array<TypeReward, 3> EnumValues(TypeReward) {
  return {TypeReward::Money, TypeReward::Diamond, TypeReward::None};
}

}  // namespace Kestrolane
