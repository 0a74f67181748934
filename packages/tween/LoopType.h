#pragma once

#include <cstdint>

namespace tween {

// How a looping tween plays its next cycle: again from the start, or back the way it came.
enum class LoopType : uint8_t {
  Restart,
  Yoyo,
};

}  // namespace tween
