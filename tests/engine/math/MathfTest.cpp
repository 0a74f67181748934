/*
 * Checks the scalar maths against tables and hand-worked numbers: rounding, saturation, wrapping,
 * interpolation, headings and damped motion. The damping functions keep no state of their own in
 * these tests: the caller owns the velocity, passes it by reference and gets it back updated, so
 * it has to be carried from one step to the next.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, RoundsHalvesToEven) {
  struct Case {
    float value;
    float rounded;
  };
  // Ties go to the even neighbour on both sides of zero. The last case may give negative zero,
  // which compares equal to 0.
  for (Case c : {Case{2.5f, 2.0f},
                 {3.5f, 4.0f},
                 {-2.5f, -2.0f},
                 {0.5f, 0.0f},
                 {1.5f, 2.0f},
                 {-1.5f, -2.0f},
                 {2.49f, 2.0f},
                 {2.51f, 3.0f},
                 {-0.4f, 0.0f}}) {
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int32_t>(c.rounded)) << c.value;
  }
  // 0.1f × 25 is exactly 2.5 in single precision (so 2), though 2.50000004 in double (so 3).
  EXPECT_EQ(Mathf::RoundToInt(0.1f * 25.0f), 2);
  // The sum is 8.5, a tie, so it goes to the even 8; rounding halves away from zero would give 9.
  EXPECT_EQ(Mathf::RoundToInt(4.0f + 3.0f * 1.5f), 8);
}

TEST(MathfTest, IntegerConversionsSaturateAndMapNanToZero) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // 3e9 is beyond the int32 maximum of 2147483647, and in C++ a plain cast of such a value is
  // undefined.
  EXPECT_EQ(Mathf::RoundToInt(3e9f), kMax);
  EXPECT_EQ(Mathf::RoundToInt(-3e9f), kMin);
  EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::infinity()), kMax);
  EXPECT_EQ(Mathf::CeilToInt(-std::numeric_limits<float>::infinity()), kMin);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  // Floor goes down to -2, where a cast would cut to -1.
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(MathfTest, RepeatAndDeltaAngleWrap) {
  // The result lies from 0 up to but not including the length, so -1 wraps to 2 and 3 itself wraps
  // to 0.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(3.0f, 3.0f), 0.0f);
  // 4 climbs to 3 and comes back one, to 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 3.0f), 1.0f);

  struct Case {
    float current, target, delta;
  };
  // Results lie above -180 and up to +180, so opposite headings give +180 both ways and 190
  // becomes -170. From -720 to 30 is 750, which less two full turns is 30.
  for (Case c : {Case{0, 90, 90},
                 {350, 10, 20},
                 {10, 350, -20},
                 {0, 180, 180},
                 {180, 0, 180},
                 {0, 190, -170},
                 {-720, 30, 30},
                 {45, 45, 0}}) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, InterpolationAndStepping) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
  // An empty range would divide by zero, so the answer is 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, HeadingIsMeasuredFromForwardTowardsRight) {
  EXPECT_FLOAT_EQ(Mathf::Heading(0, 1), 0);
  EXPECT_FLOAT_EQ(Mathf::Heading(1, 0), 90);
  EXPECT_FLOAT_EQ(Mathf::Heading(-1, 0), -90);
  EXPECT_FLOAT_EQ(Mathf::Heading(1, 1), 45);
  // The sign of a half turn is left open.
  EXPECT_FLOAT_EQ(std::fabs(Mathf::Heading(0, -1)), 180);
}

TEST(MathfTest, SmoothDampStepsMatchTheCriticallyDampedSpring) {
  struct Case {
    float current, target, velocity, smoothTime, maxSpeed, dt;
    float result, velocityAfter;
  };
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Hand-computed with ω = 2/T, x = ω·dt, e = 1/(1 + x + 0.48x² + 0.235x³).
  const Case cases[] = {
      {0, 10, 0, 0.3f, kInf, 1 / 64.0f, 0.0493308f, 6.2582825f},     // one frame from rest
      {0, 10, 0, 0.3f, 5, 1 / 64.0f, 0.0073996f, 0.9387424f},        // the change clamped to 5·T
      {0, 1, 100, 0.3f, kInf, 0.1f, 1, 0},                           // overshoot: the target, velocity 0
      {0, 10, 0, 0, kInf, 1 / 64.0f, 9.9995657f, 8.6579255f},        // T raised to 0.0001
      {10, -20, 0, 0.3f, kInf, 1 / 64.0f, 9.8520075f, -18.774847f},  // downwards
  };
  for (const Case& c : cases) {
    // A copy, since the call overwrites it. In the first row ω = 6.667, x = 0.1042 and e = 0.9012,
    // so the position is 10 - 11.0417 · 0.9012, about 0.049, and the velocity 6.9444 · 0.9012,
    // about 6.258. In the second the gap of 10 is clamped to 1.5, which makes both results 0.15
    // times those.
    float velocity = c.velocity;
    EXPECT_NEAR(Mathf::SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt), c.result,
                1e-4f)
        << c.current << " -> " << c.target;
    EXPECT_NEAR(velocity, c.velocityAfter, 1e-3f) << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, SmoothDampAngleTurnsTheShortWayAcrossZero) {
  float velocity = 0;
  // 350 to 10 is 20 degrees forward through 360, the same step as 350 to 370.
  EXPECT_NEAR(Mathf::SmoothDampAngle(350, 10, velocity, 0.3f, 1 / 64.0f), 350.0986617f, 1e-3f);
  // The gap of 20 is twice that of the first damping row above, and so are the step and the
  // velocity.
  EXPECT_NEAR(velocity, 12.516565f, 1e-3f);
  // And back: 10 to 350 turns 20 degrees down, not 340 up.
  velocity = 0;
  EXPECT_NEAR(Mathf::SmoothDampAngle(10, 350, velocity, 0.3f, 1 / 64.0f), 9.9013383f, 1e-3f);
  // Many frames settle on the target heading, seen modulo 360.
  float yaw = 350;
  // Reset once for the new run, then carried through the loop; 200 frames are 3.125 s, over ten
  // smoothing times.
  velocity = 0;
  for (int i = 0; i < 200; ++i) yaw = Mathf::SmoothDampAngle(yaw, 10, velocity, 0.3f, 1 / 64.0f);
  EXPECT_NEAR(Mathf::Repeat(yaw, 360), 10, 1e-3f);
}

}  // namespace
}  // namespace engine
