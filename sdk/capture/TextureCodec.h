#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/world/render/Texture2D.h"

namespace sdk {

// Image files into and out of textures: PNG over libpng, JPEG over libjpeg.
class TextureCodec {
 public:
  static constexpr int32_t kMaxSide = 16384;
  static constexpr int32_t kDefaultJpegQuality = 75;

  // Decodes PNG or JPEG, told apart by their signatures, into the texture, which takes the image's
  // size. False, with the texture unchanged, for other bytes, a broken file, an image more than
  // kMaxSide pixels on a side or a texture that is not readable.
  static bool LoadImage(engine::Texture2D& texture, std::span<const uint8_t> bytes);
  // Empty when the texture is not readable or encoding fails.
  static std::optional<std::vector<uint8_t>> EncodeToPNG(const engine::Texture2D& texture);
  static std::optional<std::vector<uint8_t>> EncodeToJPG(const engine::Texture2D& texture,
                                                         int32_t quality = kDefaultJpegQuality);
};

}  // namespace sdk
