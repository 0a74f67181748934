/*
 * Checks colour and vector helpers against values worked out by hand. Most of the tests are plain
 * calculations; only the one that changes an Image needs a runtime and an object. The cases
 * concentrate on what is easy to get wrong: clamped or open interpolation, truncation of byte
 * channels, the sign of remainders, and what happens to alpha when it is left out.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/Util/ColorExtensions.h"
#include "framework/Util/VectorExtensions.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::ui::Color;
using engine::ui::Color32;
using Velmorant::Util::ColorExtensions;
using Velmorant::Util::VectorExtensions;

TEST(ColorExtensionsTest, LerpClampsUnlessUnclamped) {
  Color a{0.0f, 0.2f, 0.4f, 0.0f};
  Color b{1.0f, 0.6f, 0.0f, 1.0f};
  EXPECT_EQ(ColorExtensions::Lerp(a, b, 0.0f, true), a);
  EXPECT_EQ(ColorExtensions::Lerp(a, b, 1.0f, true), b);
  EXPECT_EQ(ColorExtensions::Lerp(a, b, 2.0f, true), b);
  // Goes past the end instead of stopping at b: red is 0 + 1 * 2 = 2 and blue is 0.4 - 0.4 * 2 =
  // -0.4.
  Color extrapolated = ColorExtensions::LerpUnclamped(a, b, 2.0f, true);
  EXPECT_FLOAT_EQ(extrapolated.r, 2.0f);
  EXPECT_FLOAT_EQ(extrapolated.b, -0.4f);
  EXPECT_FLOAT_EQ(ColorExtensions::Lerp(a, b, 0.5f, false).a, 1.0f);  // alpha left out
  // The middle values 127.5 and 1.5 lose their fraction. Alpha comes out as 255, taken from
  // neither input.
  EXPECT_EQ(ColorExtensions::Lerp(Color32{0, 0, 0, 0}, Color32{255, 3, 0, 9}, 0.5f, false),
            (Color32{127, 1, 0, 255}));  // bytes truncate
}

TEST(ColorExtensionsTest, ChannelStatistics) {
  // Lightness is the middle of the largest and smallest channel, (1 + 0) / 2. In bytes 255 / 2 is
  // cut to 127.
  EXPECT_FLOAT_EQ(ColorExtensions::GetLightness(Color{1.0f, 0.0f, 0.0f, 1.0f}), 0.5f);
  EXPECT_EQ(ColorExtensions::GetLightness(Color32{255, 0, 0, 255}), 127);
  // (255 + 255 + 1) / 3 = 170.33, cut to 170; alpha is not counted.
  EXPECT_EQ(ColorExtensions::GetAverage(Color32{255, 255, 1, 0}), 170);
  // White must stay at 255; channel weights that add up to slightly less would be cut to 254.
  EXPECT_EQ(ColorExtensions::GetLuminosity_Y(Color32{255, 255, 255, 0}), 255);
  EXPECT_EQ(ColorExtensions::Complementary(Color32{10, 20, 30, 40}), (Color32{245, 235, 225, 40}));
  EXPECT_FLOAT_EQ(ColorExtensions::MaxChannel(Color{0.1f, 0.2f, 0.3f, 0.9f}, false), 0.3f);
  EXPECT_FLOAT_EQ(ColorExtensions::MaxChannel(Color{0.1f, 0.2f, 0.3f, 0.9f}, true), 0.9f);
  // Here false keeps the alpha of the input, even 3.0 outside the range, whereas Lerp and Max make
  // the result opaque.
  Color clamped = ColorExtensions::Clamp01(Color{-1.0f, 0.5f, 2.0f, 3.0f}, false);
  EXPECT_EQ(clamped, (Color{0.0f, 0.5f, 1.0f, 3.0f}));
  EXPECT_EQ(ColorExtensions::Max(Color32{1, 9, 3, 0}, Color32{4, 2, 6, 0}, false), (Color32{4, 9, 6, 255}));
}

TEST(ColorExtensionsTest, DecoratorsKeepTheirText) {
  // The text comes back without any colour markup, whether the colour is named by the method or
  // passed as a string.
  EXPECT_EQ(ColorExtensions::Red("abc"), "abc");
  EXPECT_EQ(ColorExtensions::Moccasian("x"), "x");
  EXPECT_EQ(ColorExtensions::WithColor("abc", "#ff0000"), "abc");
}

class ColorOnGraphicTest : public engine::testing::RuntimeTest {};

TEST_F(ColorOnGraphicTest, SetsOneChannelOfAGraphic) {
  engine::GameObject& go = engine::GameObject::Create("img");
  auto& image = go.AddComponent<engine::ui::Image>();
  ColorExtensions::SetAlpha(&image, 0.25f);
  EXPECT_EQ(image.GetColor(), (Color{1.0f, 1.0f, 1.0f, 0.25f}));
  ColorExtensions::SetRed(nullptr, 0.5f);  // a missing graphic is skipped
}

TEST(VectorExtensionsTest, ComponentWiseArithmetic) {
  using engine::Vector2Int;
  using engine::Vector3;
  using engine::Vector4;
  Vector2Int rem;
  // Division rounds toward zero and the remainder takes the sign of the dividend: -7 = 2 * -3 - 1.
  EXPECT_EQ(VectorExtensions::DivRem(Vector2Int{7, -7}, Vector2Int{2, 2}, rem), (Vector2Int{3, -3}));
  EXPECT_EQ(rem, (Vector2Int{1, -1}));
  // Floats follow the same rule: -5.5 - 2 * -2 = -1.5, where rounding down would give 0.5.
  Vector3 r = VectorExtensions::Remainder(Vector3{-5.5f, 5.5f, 1.0f}, Vector3{2.0f, 2.0f, 1.0f});
  EXPECT_FLOAT_EQ(r.x, -1.5f);
  EXPECT_FLOAT_EQ(r.y, 1.5f);
  EXPECT_FLOAT_EQ(VectorExtensions::SqrDistance(Vector4{1, 2, 3, 4}, Vector4{0, 0, 0, 0}), 30.0f);
  EXPECT_EQ(VectorExtensions::Multiply(Vector4{1, 2, 3, 4}, Vector4{2, 2, 2, 2}), (Vector4{2, 4, 6, 8}));
  EXPECT_EQ(VectorExtensions::Lerp(Vector4{0, 0, 0, 0}, Vector4{4, 4, 4, 4}, 2.0f), (Vector4{4, 4, 4, 4}));
}

TEST(VectorExtensionsTest, BezierEnds) {
  using engine::Vector2;
  Vector2 s{0, 0}, m1{1, 2}, m2{3, 2}, e{4, 0};
  // With three points the middle one only pulls the curve; it passes through the start and the end
  // exactly.
  EXPECT_EQ(VectorExtensions::CalcBezier(s, m1, e, 0.0f), s);
  EXPECT_EQ(VectorExtensions::CalcBezier(s, m1, e, 1.0f), e);
  EXPECT_EQ(VectorExtensions::CalcBezier(s, m1, m2, e, 0.0f), s);
  EXPECT_EQ(VectorExtensions::CalcBezier(s, m1, m2, e, 1.0f), e);
  // At 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8: x is 3/8 + 9/8 + 4/8 = 2, and y is 3/8 * 2
  // * 2 = 1.5.
  EXPECT_EQ(VectorExtensions::CalcBezier(s, m1, m2, e, 0.5f), (Vector2{2.0f, 1.5f}));
}

}  // namespace
