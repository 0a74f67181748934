#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kestrolane {

// One-shot flags of the key-value store (absent counts as 0).
class GameUtil {
 public:
  // When the flag equals `expectedValue`: runs `action` (when given), then stores 1 if
  // `expectedValue` is 0, else 0. Otherwise nothing.
  static void CheckAndExecute(std::string_view key, int32_t expectedValue,
                              const std::function<void()>& action);
  // Whether the flag equals `expectedValue`.
  static bool CheckValue(std::string_view key, int32_t expectedValue);
  // A per-store flag: `key` followed by the current store index in decimal.
  static std::string StoreKey(std::string_view key);
};

}  // namespace Kestrolane
