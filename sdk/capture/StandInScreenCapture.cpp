/*
 * Produces a generated picture of fixed size in place of a real screen read-back.
 */
#include "sdk/capture/StandInScreenCapture.h"

#include <algorithm>

#include "engine/world/render/StandInPicture.h"

namespace sdk {

// Sizes below 1 are raised to 1, so the image never has an empty side.
StandInScreenCapture::StandInScreenCapture(int32_t width, int32_t height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

Image StandInScreenCapture::CaptureRgb24() {
  Image image{_width, _height, PixelFormat::Rgb24, {}};
  std::vector<uint8_t> rgba = engine::StandInPicture::Rgba(_width, _height);
  image.Pixels.reserve(static_cast<size_t>(_width) * _height * 3);
  // Copies three of every four bytes, dropping alpha.
  for (size_t i = 0; i < rgba.size(); i += 4) image.Pixels.insert(image.Pixels.end(), &rgba[i], &rgba[i] + 3);
  return image;
}

}  // namespace sdk
