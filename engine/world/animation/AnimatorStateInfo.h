#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/encoding/StableHash.h"

namespace engine {

// The state an animator is in and how far through it.
struct AnimatorStateInfo {
  int32_t shortNameHash = 0;
  // Time in the state over its length: past 1 for a looping state in its second round.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;

  bool IsName(std::string_view name) const { return StableStringHash(name) == shortNameHash; }
};

}  // namespace engine
