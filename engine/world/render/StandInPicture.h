#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// What the headless engine draws wherever a picture of the world is asked for (a camera render,
// a screen capture): a fixed colour ramp, red across and green up the picture, with a blue
// checker, the same in every run.
struct StandInPicture {
  // RGBA bytes, rows from the top.
  static std::vector<uint8_t> Rgba(int32_t width, int32_t height);
};

}  // namespace engine
