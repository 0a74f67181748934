#pragma once

#include <cstdint>

namespace engine {

// The size in pixels of the screen the game draws to, per runtime. Headless runs keep the default,
// a portrait phone screen, unless the runner or a test sets another.
class Screen {
 public:
  static constexpr int32_t kDefaultWidth = 1080;
  static constexpr int32_t kDefaultHeight = 1920;

  static int32_t Width();
  static int32_t Height();
  static void SetResolution(int32_t width, int32_t height);
};

}  // namespace engine
