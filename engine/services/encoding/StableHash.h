#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A 32-bit hash of a text that is the same on every run, platform and build (FNV-1a over the
// UTF-8 bytes): animator parameter and state names, stack texts. Looking a name up and hashing it
// always agree because both go through this one function.
constexpr int32_t StableStringHash(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int32_t>(hash);
}

}  // namespace engine
