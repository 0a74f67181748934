#pragma once

#include <cstdint>

#include "engine/world/animation/Animator.h"

namespace Kestrolane {

// Animator parameter hashes the game fires.
struct AnimationHashParam {
  // "Opening": the opening sequence's trigger.
  static inline const int32_t OPENING_TRIGGER = engine::Animator::StringToHash("Opening");
};

}  // namespace Kestrolane
