/*
 * Checks each easing curve against its formula at inner points, then at and beyond both ends.
 */
#include "packages/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tween {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

constexpr float kPi = 3.14159265358979f;

TEST(EaseTest, MatchesClosedForms) {
  // The expected values are worked out apart from Evaluate: out-quad at 0.1, for example, is 1 -
  // 0.9² = 0.19.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::Linear, 0.7f, 0.7f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(0.5f * kPi / 2.0f)},
      {Ease::InSine, 0.25f, 1.0f - std::cos(0.25f * kPi / 2.0f)},
      {Ease::InOutSine, 0.25f, -(std::cos(kPi * 0.25f) - 1.0f) / 2.0f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 1.0f - 0.75f * 0.75f},
      {Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
      {Ease::InBack, 0.25f, 2.70158f * 0.015625f - 1.70158f * 0.0625f},
      {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
      {Ease::OutQuint, 0.2f, 1.0f - std::pow(0.8f, 5.0f)},
      // The package's default is out-quad.
      {Ease::Default, 0.5f, 0.75f},
      {Ease::Default, 0.1f, 0.19f},
  };
  for (const EaseCase& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, EndsAreExactAndOutsideIsClamped) {
  for (Ease ease : {Ease::Default, Ease::Linear, Ease::InSine, Ease::InOutSine, Ease::OutQuad, Ease::InBack,
                    Ease::OutQuint}) {
    // Compared exactly, since a small error at an end would leave a tween just off its start or
    // target.
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    // NaN fails ordinary range comparisons, so this fixes its result at the start value.
    EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
  }
  // In-back dips below the start before it rises.
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
}

}  // namespace
}  // namespace tween
