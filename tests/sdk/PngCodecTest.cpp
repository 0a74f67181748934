/*
 * Writes small images through PngCodec and reads them back, comparing sizes and pixel bytes. The
 * tests also cover the alpha added when three-byte pixels are decoded into four, and the refusal
 * of bad input, which must give a reason and leave an existing file as it was.
 */
#include "sdk/capture/PngCodec.h"

#include <gtest/gtest.h>

#include "sdk/capture/StandInScreenCapture.h"
#include "tests/sdk/TempFolder.h"

namespace sdk {
namespace {

TEST(PngCodecTest, AScreenCaptureWrittenAsPngReadsBackWithTheSamePixels) {
  testing::TempFolder folder;
  // Unequal sides would expose swapped dimensions, and a row of 7 * 3 = 21 bytes would expose
  // padding to a multiple of four.
  Image capture = StandInScreenCapture(7, 5).CaptureRgb24();
  ASSERT_TRUE(capture.IsWellFormed());
  // The "persistent" folder does not exist yet, so WriteFile has to create it.
  auto path = folder.Path() / "persistent" / "screen_shot.png";

  std::string error;
  ASSERT_TRUE(PngCodec::WriteFile(path, capture, error)) << error;
  std::string bytes = testing::ReadFile(path);
  auto decoded = PngCodec::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                  PixelFormat::Rgb24, error);

  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Width, 7);
  EXPECT_EQ(decoded->Height, 5);
  EXPECT_EQ(decoded->Pixels, capture.Pixels);
  // No temporary file may remain beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(PngCodecTest, DecodingIntoRgbaAddsOpaqueAlpha) {
  Image image{2, 1, PixelFormat::Rgb24, {10, 20, 30, 40, 50, 60}};
  std::string error;
  auto png = PngCodec::Encode(image, error);
  ASSERT_TRUE(png) << error;
  auto decoded = PngCodec::Decode(*png, PixelFormat::Rgba32, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->Pixels, (std::vector<uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
}

TEST(PngCodecTest, BadInputIsRefusedWithAReasonAndLeavesTheOldFile) {
  testing::TempFolder folder;
  auto path = folder.Path() / "screen_shot.png";
  std::string error;
  ASSERT_TRUE(PngCodec::WriteFile(path, StandInScreenCapture(2, 2).CaptureRgb24(), error));
  std::string before = testing::ReadFile(path);

  // A 4 by 4 image of three bytes a pixel needs 48 bytes; this one has 10.
  Image torn{4, 4, PixelFormat::Rgb24, std::vector<uint8_t>(10)};
  EXPECT_FALSE(PngCodec::WriteFile(path, torn, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::ReadFile(path), before);

  // Emptied so that the last check cannot pass on the reason left by the refused write.
  error.clear();
  std::vector<uint8_t> notPng{'h', 'e', 'l', 'l', 'o'};
  EXPECT_FALSE(PngCodec::Decode(notPng, PixelFormat::Rgb24, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace sdk
