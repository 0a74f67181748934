/*
 * Checks integer, division, interpolation and geometry helpers at the values where plain
 * arithmetic would overflow, divide by zero or round differently.
 */
#include "framework/Util/MathUtil.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Velmorant::Util::MathUtil;

TEST(MathUtilTest, IntegerHelpers) {
  EXPECT_TRUE(MathUtil::IsOdd(-3));
  EXPECT_FALSE(MathUtil::IsOdd(uint64_t{4}));
  // With the bounds reversed the lower one wins: 5 is below 10, so 10 comes back.
  EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 10);
  // The fraction is clamped to 1, so the result stops at the end value.
  EXPECT_EQ(MathUtil::Lerp(0, 10, 1.5f), 10);
  // The exact result is 7.5, and the integer form drops the fraction.
  EXPECT_EQ(MathUtil::Lerp(10, 0, 0.25f), 7);
  EXPECT_EQ(MathUtil::Lerp(0, INT_MAX, 1.0f), INT_MAX);  // 2^31 as a float saturates
  EXPECT_EQ(MathUtil::Repeat(7, 3, false), 1);
  // The flag makes the value turn back: 4 over a length of 3 gives 2, where plain wrapping gives
  // 1. A zero length gives 0 in place of a division by zero.
  EXPECT_EQ(MathUtil::Repeat(4, 3, true), 2);
  EXPECT_EQ(MathUtil::Repeat(4, 0, true), 0);
  EXPECT_EQ(MathUtil::Repeat(int64_t{4}, int64_t{0}, false), 0);
  EXPECT_DOUBLE_EQ(MathUtil::Repeat(-1.0, 3.0), 2.0);
  EXPECT_EQ(MathUtil::PowInt(3, 4), 81);
  EXPECT_EQ(MathUtil::PowInt(7, 0), 1);
  // Powers wrap at 32 bits, so 2^31 becomes INT_MIN and 2^32 becomes 0.
  EXPECT_EQ(MathUtil::PowInt(2, 31), INT_MIN);
  EXPECT_EQ(MathUtil::PowInt(2, 32), 0);
}

TEST(MathUtilTest, DivRem) {
  struct Case {
    int32_t a, b, quotient, remainder;
  };
  for (const Case& c :
       {Case{7, 0, 0, 7}, Case{-7, 2, -3, -1}, Case{7, -1, -7, 0}, Case{INT_MIN, -1, INT_MIN, 0}}) {
    // Starting at 99 exposes a call that fails to write the remainder.
    int32_t remainder = 99;
    EXPECT_EQ(MathUtil::DivRem(c.a, c.b, remainder), c.quotient) << c.a << "/" << c.b;
    EXPECT_EQ(remainder, c.remainder) << c.a << "/" << c.b;
  }
  double remainder = 0;
  // The double form rounds down where the integer form truncates: -3.5 becomes -4, leaving -7 + 8
  // = 1.
  EXPECT_DOUBLE_EQ(MathUtil::DivRem(-7.0, 2.0, remainder), -4.0);
  EXPECT_DOUBLE_EQ(remainder, 1.0);
}

TEST(MathUtilTest, PercentsAndPoints) {
  // Equal ends leave no span to divide by, so the result is 0 below them and 1 on them.
  EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 1), 0.0f);
  EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(2, 2, 2), 1.0f);
  EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(0, 10, 15), 1.0f);
  EXPECT_FLOAT_EQ(MathUtil::Calc_Percent_Between_A_and_B(10, 0, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(MathUtil::Lerp_Percent_Between_A_and_B(0, 10, 5, 100, 200), 150.0f);
  EXPECT_FLOAT_EQ(MathUtil::SqrDistance({1, 2, 3}, {2, 4, 6}), 14.0f);
  // At 0.5 the weights are 0.25, 0.5 and 0.25, so y is 0.5 * 2 = 1.
  const engine::Vector3 mid = MathUtil::Calc_Bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 1.0f);
  EXPECT_FLOAT_EQ(mid.y, 1.0f);
}

}  // namespace
