/*
 * Checks how a keyframed curve is evaluated by comparing it with results known in another way: a
 * closed formula, a straight line, a step, and a second curve. Curves are filled through the
 * constructor, AddKey or SetKeys, and then only read through Evaluate.
 */
#include "engine/world/animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

TEST(AnimationCurveTest, TwoFlatKeysGiveTheSmoothStep) {
  const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    // With both slopes zero, the cubic between the keys reduces to this polynomial: t = 0.25 gives
    // 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ease.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
  }
  EXPECT_FLOAT_EQ(ease.Evaluate(-1.0f), 0.0f);  // held before the first key and after the last
  EXPECT_FLOAT_EQ(ease.Evaluate(2.0f), 1.0f);
}

TEST(AnimationCurveTest, TangentsKeysInOrderAndSteps) {
  AnimationCurve curve;
  // A curve without keys evaluates to zero.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.0f);
  curve.AddKey({2, 4, 2, 2});
  // Added after the key at time 2, yet it must come first in Keys().
  curve.AddKey({0, 0, 2, 2});  // slopes matching the line make the line
  EXPECT_FLOAT_EQ(curve.Keys().front().time, 0.0f);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 3.0f, 1e-5f);

  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent on a segment holds the earlier key's value until the next key's time is
  // reached.
  const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, WeightsOfOneThirdGiveTheUnweightedCurve) {
  const std::vector<Keyframe> plain = {{0, 0, 0, 3}, {0.5f, 2, -1, -1}, {2, 1, 0.5f, 0}};
  std::vector<Keyframe> weighted = plain;
  // Only the mode changes. The weights keep their defaults, which must act as one third for the
  // two curves to agree.
  for (Keyframe& key : weighted) key.weightedMode = WeightedMode::Both;
  AnimationCurve curve;
  curve.SetKeys(weighted);
  const AnimationCurve reference(plain);
  for (float t : {0.0f, 0.1f, 0.3f, 0.5f, 0.9f, 1.4f, 2.0f})
    EXPECT_NEAR(curve.Evaluate(t), reference.Evaluate(t), 1e-5f) << t;

  // Another weight reshapes the segment between the same keys.
  weighted[0].outWeight = 0.9f;
  curve.SetKeys(weighted);
  EXPECT_GT(std::abs(curve.Evaluate(0.1f) - reference.Evaluate(0.1f)), 0.05f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);  // keys stay where they are
}

}  // namespace
}  // namespace engine
