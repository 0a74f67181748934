#pragma once

#include <cstdint>

namespace Velmorant::Util {

// The largest storage a pool or a key snapshot takes: 56 below the largest 32-bit value.
inline constexpr int32_t kStorageLimit = 2147483591;

// Storage for `count` elements: 4 for fewer than 4, else the smallest power of two not below the
// count, never above kStorageLimit.
constexpr int32_t OptimalStorageSize(int32_t count) {
  if (count < 4) return 4;
  if (count >= kStorageLimit) return kStorageLimit;
  int64_t size = 4;
  while (size < count) size *= 2;
  return size > kStorageLimit ? kStorageLimit : static_cast<int32_t>(size);
}

}  // namespace Velmorant::Util
