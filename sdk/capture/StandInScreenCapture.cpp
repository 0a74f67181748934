#include "sdk/capture/StandInScreenCapture.h"

#include <algorithm>

namespace sdk {

StandInScreenCapture::StandInScreenCapture(int32_t width, int32_t height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

Image StandInScreenCapture::CaptureRgb24() {
  Image image{_width, _height, PixelFormat::Rgb24, {}};
  image.Pixels.reserve(static_cast<size_t>(_width) * _height * 3);
  for (int32_t y = 0; y < _height; ++y) {
    for (int32_t x = 0; x < _width; ++x) {
      image.Pixels.push_back(static_cast<uint8_t>(x * 255 / std::max(_width - 1, 1)));
      image.Pixels.push_back(static_cast<uint8_t>(y * 255 / std::max(_height - 1, 1)));
      image.Pixels.push_back(static_cast<uint8_t>((x + y) % 2 == 0 ? 0x40 : 0xC0));
    }
  }
  return image;
}

}  // namespace sdk
