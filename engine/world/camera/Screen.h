#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The size in pixels of the screen the game draws to, per runtime. Headless runs keep the default,
// a portrait phone screen, unless the runner or a test sets another.
class Screen {
 public:
  static constexpr int32_t kDefaultWidth = 1080;
  static constexpr int32_t kDefaultHeight = 1920;

  static int32_t Width();
  static int32_t Height();
  static Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  // A size below one pixel is refused with an error log, and the size stays as it was.
  static void SetResolution(int32_t width, int32_t height);

  // The part of the screen clear of notches and rounded corners, in pixels from the lower left.
  // The whole screen unless set; it follows the resolution until then.
  static Rect SafeArea();
  static void SetSafeArea(Rect area);
  // Back to the whole screen.
  static void ResetSafeArea();
};

}  // namespace engine
