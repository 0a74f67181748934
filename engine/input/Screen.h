#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine::input {

// The size of the live runtime's screen in whole pixels; 1080 × 1920 (a portrait phone) until the
// runner or a test sets it.
class Screen {
 public:
  static int32_t Width();
  static int32_t Height();
  static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // Both at least 1; anything smaller is refused with std::invalid_argument.
  static void SetSize(int32_t width, int32_t height);

 private:
  struct State {
    int32_t width = 1080;
    int32_t height = 1920;
  };
  static State& Current();
};

}  // namespace engine::input
