/*
 * Compares easing functions with known values at three points, then checks two easings joined into
 * one and the sampling of an easing into curve keys. The functions are static and need no runtime.
 * A new function without a row in the table fails the size check, so table and function list have
 * to grow together.
 */
#include "framework/Util/EaseUtil.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Velmorant::Util::EaseType;
using Velmorant::Util::EaseUtil;

TEST(EaseUtilTest, EachFunctionAtItsStartMiddleAndEnd) {
  struct Row {
    EaseType type;
    std::array<float, 3> values;  // at 0, 0.5 and 1
  };
  // Not every easing meets 0 and 1 exactly: ExpoIn starts at 2^-10 = 0.000977 and ElasticIn at
  // -2^-11 = -0.000488. Each Out row mirrors its In row as 1 - In(1 - t), so ExpoOut ends at 1 -
  // 0.000977 = 0.999023.
  const Row rows[] = {
      {EaseType::Linear, {0, 0.5f, 1}},
      {EaseType::SineIn, {0, 0.292893f, 1}},
      {EaseType::SineOut, {0, 0.707107f, 1}},
      {EaseType::QuadIn, {0, 0.25f, 1}},
      {EaseType::QuadOut, {0, 0.75f, 1}},
      {EaseType::CubicIn, {0, 0.125f, 1}},
      {EaseType::CubicOut, {0, 0.875f, 1}},
      {EaseType::QuartIn, {0, 0.0625f, 1}},
      {EaseType::QuartOut, {0, 0.9375f, 1}},
      {EaseType::QuintIn, {0, 0.03125f, 1}},
      {EaseType::QuintOut, {0, 0.96875f, 1}},
      {EaseType::ExpoIn, {0.000977f, 0.03125f, 1}},
      {EaseType::ExpoOut, {0, 0.96875f, 0.999023f}},
      {EaseType::CircIn, {0, 0.133975f, 1}},
      {EaseType::CircOut, {0, 0.866025f, 1}},
      {EaseType::BackIn, {0, -0.087698f, 1}},
      {EaseType::BackOut, {0, 1.087698f, 1}},
      {EaseType::ElasticIn, {-0.000488f, -0.015625f, 1}},
      {EaseType::ElasticOut, {0, 1.015625f, 1.000488f}},
      {EaseType::BounceIn, {0, 0.234375f, 1}},
      {EaseType::BounceOut, {0, 0.765625f, 1}},
  };
  ASSERT_EQ(std::size(rows), EaseUtil::Functions.size());
  for (const Row& row : rows) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(EaseUtil::Interpolate(row.type, 0.5f * i), row.values[i], 2e-6f)
          << static_cast<int>(row.type) << " at " << 0.5f * i;
    }
  }
  EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.5f), 0.5f);
  // The first easing fills the lower half of both time and value: 0.25 is halfway through it, and
  // 0.5 * 0.5^2 = 0.125.
  EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f);
  // The last argument moves the joint to 0.4: 0.2 is halfway through the linear part, and 0.4 *
  // 0.5 = 0.2.
  EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::Linear, EaseType::QuadOut, 0.2f, 0.4f), 0.2f);
}

TEST(EaseUtilTest, SampledCurveKeysSitAtIOverN) {
  // The key at 5 must be gone afterwards, because sampling replaces the old keys.
  engine::AnimationCurve curve({{5, 5, 0, 0}});
  EaseUtil::ToAnimationCurve(&curve, EaseType::QuadIn, 4, engine::WeightedMode::Both);
  ASSERT_EQ(curve.Keys().size(), 4u);
  // With four keys the first three sit at i / 4, but the last is placed at 1 and not at 0.75, so
  // the final gap is twice as wide.
  const float times[] = {0, 0.25f, 0.5f, 1};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(curve.Keys()[i].time, times[i]);
    EXPECT_FLOAT_EQ(curve.Keys()[i].value, times[i] * times[i]);
    EXPECT_EQ(curve.Keys()[i].weightedMode, engine::WeightedMode::Both);
  }
  // A count of 0 still gives two keys.
  EaseUtil::ToAnimationCurve(&curve, EaseType::Linear, 0);
  EXPECT_EQ(curve.Keys().size(), 2u);
  EaseUtil::ToAnimationCurve(nullptr, EaseType::Linear, 4);  // nothing without a curve
}

}  // namespace
