/*
 * Converts between encoded image bytes and engine textures, with an RGBA Image as the middle form
 * both ways. Loading picks a codec by the leading bytes, decodes, checks the size and flips the
 * rows before the texture gets the pixels; saving flips the texture's rows into an Image and
 * passes that to a codec. Nothing is kept between calls, and the codecs' error texts stay local,
 * so a caller learns that a step failed but not why.
 */
#include "sdk/capture/TextureCodec.h"

#include <algorithm>
#include <array>
#include <string>

#include "sdk/capture/Image.h"
#include "sdk/capture/JpegCodec.h"
#include "sdk/capture/PngCodec.h"

namespace sdk {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
  // The size test must come first: std::equal reads N bytes of the input with no bound of its own.
  return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Rows reversed: images run from the top, textures from the bottom.
std::vector<uint8_t> FlipRows(std::span<const uint8_t> pixels, int32_t width, int32_t height) {
  // Four bytes per pixel, so the input must hold at least width * height * 4 bytes.
  const size_t stride = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> flipped(pixels.size());
  for (int32_t y = 0; y < height; ++y) {
    // With height 3, row 0 lands in row 2, row 1 stays and row 2 lands in row 0.
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(stride * y), stride,
                flipped.begin() + static_cast<ptrdiff_t>(stride * (height - 1 - y)));
  }
  return flipped;
}

std::optional<Image> ToImage(const engine::Texture2D& texture) {
  if (!texture.IsReadable()) return std::nullopt;
  Image image;
  image.Width = texture.Width();
  image.Height = texture.Height();
  image.Format = PixelFormat::Rgba32;
  image.Pixels = FlipRows(texture.RawPixels(), texture.Width(), texture.Height());
  return image;
}

// The size a PNG's header declares, read before anything is decoded.
bool PngFits(std::span<const uint8_t> bytes) {
  // Signature 8, chunk length 4, chunk type 4, width 4 and height 4 make 24 bytes, which puts the
  // big-endian width at 16 and the height at 20.
  if (bytes.size() < 24) return false;
  auto word = [&](size_t at) {
    return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
           uint32_t{bytes[at + 3]};
  };
  const uint32_t width = word(16);
  const uint32_t height = word(20);
  return width > 0 && height > 0 && width <= TextureCodec::kMaxSide && height <= TextureCodec::kMaxSide;
}

}  // namespace

bool TextureCodec::LoadImage(engine::Texture2D& texture, std::span<const uint8_t> bytes) {
  if (!texture.IsReadable()) return false;
  std::string error;
  std::optional<Image> image;
  if (StartsWith(bytes, kPngSignature)) {
    if (PngFits(bytes)) image = PngCodec::Decode(bytes, PixelFormat::Rgba32, error);
  } else if (StartsWith(bytes, kJpegSignature)) {
    image = JpegCodec::Decode(bytes, PixelFormat::Rgba32, kMaxSide, error);
  }
  // An empty image covers bytes of neither format as well as a failed decode. The check must
  // precede FlipRows, which trusts the pixel count to match the size.
  if (!image || !image->IsWellFormed() || image->Width > kMaxSide || image->Height > kMaxSide) return false;
  return texture.LoadRawPixels(image->Width, image->Height,
                               FlipRows(image->Pixels, image->Width, image->Height));
}

std::optional<std::vector<uint8_t>> TextureCodec::EncodeToPNG(const engine::Texture2D& texture) {
  const std::optional<Image> image = ToImage(texture);
  if (!image) return std::nullopt;
  std::string error;
  return PngCodec::Encode(*image, error);
}

std::optional<std::vector<uint8_t>> TextureCodec::EncodeToJPG(const engine::Texture2D& texture,
                                                              int32_t quality) {
  const std::optional<Image> image = ToImage(texture);
  if (!image) return std::nullopt;
  std::string error;
  return JpegCodec::Encode(*image, quality, error);
}

}  // namespace sdk
