#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Same rotation within 0.01 degrees (q and -q are the same rotation).
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
  float angle = Quaternion::Angle(a, b);
  if (angle < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

::testing::AssertionResult Near(Vector3 a, Vector3 b) {
  if ((a - b).Magnitude() < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  const Case cases[] = {
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // positive yaw turns forward to the right
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},   // positive pitch looks down
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},       // positive roll lifts the right side
      // Each of these has a different result under any other order of the three turns.
      {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},     // z: up -> left; then y: left -> forward
      {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // z: right -> up; then x: up -> forward
      {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},   // x: forward -> down; y keeps down
      {{90, 90, 0}, Vector3::Right(), Vector3::Back()},     // x keeps right; y: right -> back
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
        << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
  }
  Quaternion composed =
      Quaternion::Euler(0, 30, 0) * Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 50);
  EXPECT_TRUE(SameRotation(Quaternion::Euler(40, 30, 50), composed));
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 euler, readBack;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{-10, 0, 0}, {350, 0, 0}}, {{10, -20, -30}, {10, 340, 330}},
      {{30, 45, 60}, {30, 45, 60}},  {{0, 370, 0}, {0, 10, 0}},  {{0, 720, -360}, {0, 0, 0}},
      {{100, 0, 0}, {80, 180, 180}},  // pitch beyond 90 reads back through the other side
      {{-90, 0, 0}, {270, 0, 0}},    {{90, 30, 0}, {90, 30, 0}},  // at x = ±90 the roll is folded into y
      {{90, 50, 20}, {90, 30, 0}},                                // only y - z is defined at x = +90
      {{-90, 50, 20}, {270, 70, 0}},                              // and y + z at x = -90
  };
  for (const Case& c : cases) {
    Vector3 actual = Quaternion::Euler(c.euler).EulerAngles();
    SCOPED_TRACE(::testing::Message()
                 << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") read back ("
                 << actual.x << ", " << actual.y << ", " << actual.z << ")");
    for (float angle : {actual.x, actual.y, actual.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
    EXPECT_NEAR(Mathf::DeltaAngle(actual.x, c.readBack.x), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(actual.y, c.readBack.y), 0.0f, 1e-3f);
    EXPECT_NEAR(Mathf::DeltaAngle(actual.z, c.readBack.z), 0.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(actual), Quaternion::Euler(c.euler)));
  }
  // A turn a hair below zero must not read back as 360.
  EXPECT_LT(Quaternion::Euler(0, -1e-6f, 0).EulerAngles().y, 360.0f);
}

TEST(QuaternionTest, ProductsAndInverse) {
  Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
  Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
  Vector3 v{1, 2, 3};
  EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));  // a * b applies b first
  EXPECT_TRUE(Near(Quaternion::AngleAxis(180, Vector3::Right()) * Vector3::Up(), Vector3::Down()));
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 5, 0}) * Vector3::Forward(), Vector3::Right()));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity()));

  Quaternion q = Quaternion::Euler(20, 130, -70);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
  EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
}

TEST(QuaternionTest, LookRotationFacesForwardAndKeepsUp) {
  Vector3 direction{1, 1, 1};
  Quaternion look = Quaternion::LookRotation(direction);
  EXPECT_TRUE(Near(look * Vector3::Forward(), direction.Normalized()));
  EXPECT_NEAR((look * Vector3::Right()).y, 0.0f, 1e-6f);  // no roll: right stays level
  EXPECT_GT((look * Vector3::Up()).y, 0.0f);

  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()),
                           Quaternion::Euler(0, 0, -90)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
  // Forward parallel to up still faces forward, with no NaN.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
  EXPECT_TRUE(Near(Quaternion::LookRotation({0, -2, 0}) * Vector3::Forward(), Vector3::Down()));
}

TEST(QuaternionTest, HorizontalLookRotationIgnoresHeightAndTinyDirections) {
  Quaternion look = Quaternion::HorizontalLookRotation({3, 50, 3});
  EXPECT_TRUE(SameRotation(look, Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::HorizontalLookRotation({0, 0, -1}), Quaternion::Euler(0, 180, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::HorizontalLookRotation({1e-5f, 7, 0}), Quaternion::Identity()));
  EXPECT_TRUE(SameRotation(Quaternion::HorizontalLookRotation({2e-5f, 7, 0}), Quaternion::Euler(0, 90, 0)));
}

TEST(QuaternionTest, AngleInterpolationAndRotateTowards) {
  Quaternion from = Quaternion::Identity();
  Quaternion to = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(from, to), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(to, to), 0.0f);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2.0f), to));
  EXPECT_TRUE(SameRotation(Quaternion::Nlerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
  // The shorter arc: 350 degrees of yaw is 10 degrees the other way.
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(from, Quaternion::Euler(0, 350, 0), 0.5f), Quaternion::Euler(0, -5, 0)));
  Quaternion negated{-to.x, -to.y, -to.z, -to.w};
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));

  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120), to));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, -10), from));
}

TEST(QuaternionTest, LerpUnclampedTurnsPastItsEnds) {
  const Quaternion a = Quaternion::Identity(), b = Quaternion::Euler(0, 60, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 1.5f), b));
  EXPECT_TRUE(SameRotation(Quaternion::LerpUnclamped(a, b, 0.5f), Quaternion::Lerp(a, b, 0.5f)));
  EXPECT_GT(Quaternion::LerpUnclamped(a, b, 1.5f).EulerAngles().y, 61.0f);
  EXPECT_GT(Quaternion::LerpUnclamped(a, b, -0.5f).EulerAngles().y, 300.0f);
}

}  // namespace
}  // namespace engine
