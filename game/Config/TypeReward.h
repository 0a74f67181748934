#pragma once

#include <cstdint>

namespace Kestrolane {

// The kind of a star reward, saved by number.
enum class TypeReward : int32_t { Money = 0, Diamond = 1, None = 2 };

}  // namespace Kestrolane
