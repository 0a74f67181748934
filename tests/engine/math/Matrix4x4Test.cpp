/*
 * Checks how 4x4 matrices are built from position, rotation and scale, multiplied, inverted and
 * applied to points. Expected points come from the vector and quaternion operations or from
 * applying the factors one by one, and are compared within a small distance.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

bool Near(Vector3 a, Vector3 b) {
  return (a - b).Magnitude() < 1e-4f;
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
  Vector3 position{1, 2, 3};
  Quaternion rotation = Quaternion::Euler(0, 90, 0);
  Vector3 scale{2, 3, 4};
  Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);

  Vector3 p{1, 1, 1};
  EXPECT_TRUE(Near(trs.MultiplyPoint(p), rotation * Vector3::Scale(scale, p) + position));
  EXPECT_TRUE(Near(trs.MultiplyPoint({0, 0, 1}), Vector3(5, 2, 3)));   // forward ×4 turned right
  EXPECT_TRUE(Near(trs.MultiplyVector({0, 0, 1}), Vector3(4, 0, 0)));  // no translation
  EXPECT_EQ(trs(0, 3), 1.0f);                                          // translation in the last column
  // The same element as (0, 3): storage runs column by column, so its index is 3 · 4 + 0 = 12.
  EXPECT_EQ(trs.m[12], 1.0f);
  EXPECT_EQ(Matrix4x4::TRS(Vector3::Zero(), Quaternion::Identity(), Vector3::One()), Matrix4x4::Identity());
}

TEST(Matrix4x4Test, InverseRoundTrips) {
  // Uneven scale above a rotated child gives a sheared product, which no single position, rotation
  // and scale can express, so the inverse must handle more than plain TRS matrices.
  Matrix4x4 parent = Matrix4x4::TRS({5, -1, 2}, Quaternion::Euler(30, -60, 10), {1, 2, 0.5f});
  Matrix4x4 child = Matrix4x4::TRS({0, 1, 0}, Quaternion::Euler(0, 45, 0), {3, 3, 3});
  Matrix4x4 world = parent * child;
  Matrix4x4 inverse = world.Inverse();

  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-7, 0.5f, 4}}) {
    EXPECT_TRUE(Near(world.MultiplyPoint(p), parent.MultiplyPoint(child.MultiplyPoint(p))));
    EXPECT_TRUE(Near(inverse.MultiplyPoint(world.MultiplyPoint(p)), p));
  }
  Matrix4x4 product = world * inverse;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-5f);
  }
}

TEST(Matrix4x4Test, SingularInverseIsZero) {
  // Zero scale in y flattens space, so no inverse exists and the all-zero matrix is returned.
  Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Identity(), {1, 0, 1});
  EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
  Matrix4x4 halve = Matrix4x4::Identity();
  // Makes w = 2 for each point, which halves (2, 4, 6).
  halve(3, 3) = 2.0f;
  EXPECT_TRUE(Near(halve.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3)));
}

}  // namespace
}  // namespace engine
