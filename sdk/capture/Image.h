#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sdk {

enum class PixelFormat { Rgb24, Rgba32 };

constexpr int32_t BytesPerPixel(PixelFormat format) {
  return format == PixelFormat::Rgb24 ? 3 : 4;
}

// Pixels row by row from the top, without padding between rows.
struct Image {
  int32_t Width = 0;
  int32_t Height = 0;
  PixelFormat Format = PixelFormat::Rgb24;
  std::vector<uint8_t> Pixels;

  bool IsWellFormed() const {
    return Width > 0 && Height > 0 &&
           Pixels.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * BytesPerPixel(Format);
  }
};

}  // namespace sdk
