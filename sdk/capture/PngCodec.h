#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sdk/capture/Image.h"

namespace sdk {

// PNG encoding and decoding over libpng. Every function reports failure in `error` and its result,
// never by throwing.
class PngCodec {
 public:
  static std::optional<std::vector<uint8_t>> Encode(const Image& image, std::string& error);
  // Decodes into `format`, converting channels as needed.
  static std::optional<Image> Decode(std::span<const uint8_t> png, PixelFormat format, std::string& error);
  // Writes atomically (temporary file, flushed, renamed over the target), creating missing folders,
  // so a reader sees the old file or the new one, never a torn one.
  static bool WriteFile(const std::filesystem::path& path, const Image& image, std::string& error);
};

}  // namespace sdk
