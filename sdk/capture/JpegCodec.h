#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/capture/Image.h"

namespace sdk {

// JPEG encoding and decoding over libjpeg. libjpeg's own error handler ends the process; this one
// reports the failure in `error` and the result instead, never by throwing.
class JpegCodec {
 public:
  // `quality` 1..100; the alpha channel of an RGBA image is dropped.
  static std::optional<std::vector<uint8_t>> Encode(const Image& image, int32_t quality, std::string& error);
  // Decodes into `format`; an image wider or taller than `maxSide` pixels is refused before its
  // pixels are read.
  static std::optional<Image> Decode(std::span<const uint8_t> jpeg, PixelFormat format, int32_t maxSide,
                                     std::string& error);
};

}  // namespace sdk
