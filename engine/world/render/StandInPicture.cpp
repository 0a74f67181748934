/*
 * Fills a picture in a single pass whose bytes depend on nothing but its size; sizes below 1 count
 * as 1, so the result is never empty.
 */
#include "engine/world/render/StandInPicture.h"

#include <algorithm>

namespace engine {

std::vector<uint8_t> StandInPicture::Rgba(int32_t width, int32_t height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::vector<uint8_t> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      // The divisor is at least 1, so a one-pixel-wide picture gets red 0 without dividing by
      // zero; width 5 gives 0, 63, 127, 191, 255.
      pixels.push_back(static_cast<uint8_t>(x * 255 / std::max(width - 1, 1)));
      pixels.push_back(static_cast<uint8_t>(y * 255 / std::max(height - 1, 1)));
      pixels.push_back(static_cast<uint8_t>((x + y) % 2 == 0 ? 0x40 : 0xC0));
      pixels.push_back(0xFF);
    }
  }
  return pixels;
}

}  // namespace engine
