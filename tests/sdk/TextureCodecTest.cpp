/*
 * Sends generated textures through TextureCodec and back. PNG must return the same bytes, while
 * JPEG may shift colours a little and loses transparency. Data that cannot be loaded, images that
 * are too wide and textures that are no longer readable must be refused without changing the
 * target.
 */
#include "sdk/capture/TextureCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/capture/PngCodec.h"

namespace sdk {
namespace {

// Red grows with x and green with y, so a flipped or swapped picture differs from the original.
// Alpha alternates like a chessboard between half and full, which makes lost transparency visible.
engine::Texture2D Gradient(int32_t width, int32_t height) {
  engine::Texture2D texture(width, height);
  std::vector<engine::ui::Color> pixels;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      pixels.push_back({x / float(width), y / float(height), 0.5f, (x + y) % 2 ? 1.0f : 0.5f});
    }
  }
  texture.SetPixels(pixels);
  return texture;
}

TEST(TextureCodec, APngRoundTripIsExact) {
  const engine::Texture2D original = Gradient(5, 3);
  const auto png = TextureCodec::EncodeToPNG(original);
  ASSERT_TRUE(png);
  engine::Texture2D decoded;
  ASSERT_TRUE(TextureCodec::LoadImage(decoded, *png));
  EXPECT_EQ(decoded.Width(), 5);
  EXPECT_EQ(decoded.Height(), 3);
  // Copied into vectors so that the length is compared along with the bytes.
  EXPECT_EQ(std::vector<uint8_t>(decoded.RawPixels().begin(), decoded.RawPixels().end()),
            std::vector<uint8_t>(original.RawPixels().begin(), original.RawPixels().end()));
}

TEST(TextureCodec, AJpegRoundTripIsCloseAndOpaque) {
  const engine::Texture2D original = Gradient(16, 16);
  const auto jpeg = TextureCodec::EncodeToJPG(original);
  ASSERT_TRUE(jpeg);
  engine::Texture2D decoded;
  ASSERT_TRUE(TextureCodec::LoadImage(decoded, *jpeg));
  ASSERT_EQ(decoded.Width(), 16);
  const auto a = original.RawPixels();
  const auto b = decoded.RawPixels();
  int worst = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    // Pixels are four bytes, so indexes 3, 7, 11 and so on are alpha. JPEG stores none, and the
    // decoded value must be 255 even where the original was half transparent.
    if (i % 4 == 3) {
      EXPECT_EQ(b[i], 255);
    } else {
      // Keeps the largest difference of any colour byte, so one bad pixel cannot hide in an
      // average.
      worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    }
  }
  EXPECT_LE(worst, 24);
}

TEST(TextureCodec, JunkAndOversizedImagesLeaveTheTextureUnchanged) {
  engine::Texture2D texture(2, 2);
  // Nothing at all, plain text, and two that begin like a PNG and a JPEG but hold no whole image.
  const std::vector<std::vector<uint8_t>> refused = {
      {},
      {'j', 'u', 'n', 'k'},
      {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1, 2, 3},
      {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 2, 3, 4, 5, 6, 7, 8},
  };
  for (const auto& bytes : refused) EXPECT_FALSE(TextureCodec::LoadImage(texture, bytes));
  // A PNG whose header declares a side beyond the limit is refused before it is decoded.
  Image wide;
  wide.Width = 16385;
  wide.Height = 1;
  wide.Format = PixelFormat::Rgba32;
  // One row of 16385 * 4 = 65540 bytes: little data, so it is the side and not the total size that
  // is refused. Encode accepts it, which leaves the refusal to LoadImage.
  wide.Pixels.assign(size_t(16385) * 4, 7);
  std::string error;
  const auto png = PngCodec::Encode(wide, error);
  ASSERT_TRUE(png) << error;
  EXPECT_FALSE(TextureCodec::LoadImage(texture, *png));
  EXPECT_EQ(texture.Width(), 2);
  EXPECT_EQ(texture.Height(), 2);

  texture.Apply(true);  // no longer readable: nothing to encode or load into
  EXPECT_FALSE(TextureCodec::EncodeToPNG(texture));
  // The picture comes from a fresh, readable texture and is valid, so the refusal can only be due
  // to the target.
  EXPECT_FALSE(TextureCodec::LoadImage(texture, *TextureCodec::EncodeToPNG(Gradient(1, 1))));
  // The one Apply is the call above; none of the refused loads may add another.
  EXPECT_EQ(texture.ApplyCount(), 1);
}

}  // namespace
}  // namespace sdk
