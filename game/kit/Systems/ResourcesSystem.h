#pragma once

#include <array>
#include <cstdint>

namespace Kestrolane {

// The kit's resource accounting. Its kinds of payment are what the kit's buy buttons name.
class ResourcesSystem {
 public:
  enum class ResourceType : int32_t { Banknotes = 0, Diamond = 1 };
  friend constexpr std::array<ResourceType, 2> EnumValues(ResourceType) {
    return {ResourceType::Banknotes, ResourceType::Diamond};
  }
};

}  // namespace Kestrolane
