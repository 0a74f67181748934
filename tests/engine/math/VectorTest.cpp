/*
 * Pins the edge behaviour of the vector, ray, rectangle and box types: when a tiny vector
 * collapses to zero, how close two vectors must be to count as equal, and which borders belong to
 * a shape. Each test builds its own values, so no order of runs matters. Checks that compare
 * vectors with == accept the small tolerance that the equality test pins down, while EXPECT_EQ on
 * a float demands the exact value.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(VectorTest, NormalisingGivesZeroAtOrBelowTheThreshold) {
  // A length of exactly 1e-5 still collapses and 2e-5 already gives a unit vector, so the
  // threshold itself belongs to the zero side.
  EXPECT_EQ(Vector3(0, 1e-5f, 0).Normalized().SqrMagnitude(), 0.0f);
  EXPECT_EQ(Vector3(0, 0, 0).Normalized().SqrMagnitude(), 0.0f);
  EXPECT_FLOAT_EQ(Vector3(0, 2e-5f, 0).Normalized().y, 1.0f);
  EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Normalized().x, 0.6f);
  EXPECT_EQ(Vector2(1e-5f, 0).Normalized().SqrMagnitude(), 0.0f);
  EXPECT_FLOAT_EQ(Vector2(0, -2e-5f).Normalized().y, -1.0f);

  Vector3 v{0, 0, 5};
  v.Normalize();
  EXPECT_EQ(v.z, 1.0f);
}

TEST(VectorTest, EqualityMeansCloserThanTheSquaredDistanceThreshold) {
  // 9.9999994e-11 is about (1e-5)²: offsets just inside are equal, just outside are not.
  EXPECT_TRUE((Vector3{1, 2, 3} == Vector3{1, 2, 3.0000095f}));
  // The offset above is about 9.5e-6, squared 9.1e-11 and under the threshold; this one is about
  // 1.24e-5, squared 1.5e-10 and over it.
  EXPECT_FALSE((Vector3{1, 2, 3} == Vector3{1, 2, 3.0000125f}));
  EXPECT_TRUE((Vector3{0, 0, 0} == Vector3{6e-6f, 0, 6e-6f}));   // 7.2e-11
  // Each axis alone is within 1e-5, but the squares add up: 6.4e-11 twice is 1.28e-10. A per-axis
  // comparison would wrongly pass here.
  EXPECT_FALSE((Vector3{0, 0, 0} == Vector3{8e-6f, 0, 8e-6f}));  // 1.28e-10
  EXPECT_TRUE((Vector3{0, 0, 0} != Vector3{0, 1e-4f, 0}));
  EXPECT_TRUE((Vector2{0, 0} == Vector2{9e-6f, 0}));
  EXPECT_FALSE((Vector2{0, 0} == Vector2{1.1e-5f, 0}));
}

TEST(VectorTest, ArithmeticAndProducts) {
  Vector3 a{1, 2, 3};
  Vector3 b{4, 5, 6};
  // For x this is 1 + 8 - 0.5 = 8.5 and for z 3 + 12 - 0.5 = 14.5, all exact in binary, so exact
  // comparison holds.
  Vector3 sum = a + b * 2.0f - Vector3::One() / 2.0f;
  EXPECT_EQ(sum.x, 8.5f);
  EXPECT_EQ(sum.z, 14.5f);
  EXPECT_EQ((-a).y, -2.0f);
  EXPECT_EQ(Vector3::Dot(a, b), 32.0f);
  EXPECT_EQ(Vector3::Scale(a, b).z, 18.0f);
  // Left-handed: right × up = forward.
  EXPECT_TRUE(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());
  EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
  EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f) == b);
  // Lerp holds the factor 2 at 1 and stops at b; the unclamped form runs on to a + 2(b - a).
  EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 2.0f) == Vector3(7, 8, 9));
  EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4) == Vector3(0, 0, 4));
  EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 4) == Vector3(0, 0, 1));
  // The normal has length 3, so the projection must divide by its squared length: 15 / 9 * 3 = 5
  // comes off y.
  EXPECT_TRUE(Vector3::ProjectOnPlane({1, 5, 2}, {0, 3, 0}) == Vector3(1, 0, 2));
}

TEST(VectorTest, RayRectAndBoundsEdges) {
  // The ray normalises its direction: distance 2 lands at z = 2, not at 10.
  Ray ray({1, 0, 0}, {0, 0, 5});
  EXPECT_TRUE(ray.GetPoint(2) == Vector3(1, 0, 2));

  Rect rect{0, 0, 10, 5};
  // Minimum edges belong to the rectangle and maximum edges do not, so rectangles laid side by
  // side never share a point.
  EXPECT_TRUE(rect.Contains({0, 0}));
  EXPECT_TRUE(rect.Contains({9.99f, 4.99f}));
  EXPECT_FALSE(rect.Contains({10, 2}));
  EXPECT_FALSE(rect.Contains({2, 5}));
  EXPECT_FALSE(rect.Contains({-0.01f, 2}));

  // The second triple holds half sizes: x runs from -1 to 1, which is why the corner (1, -2, 3) is
  // inside.
  Bounds box{{0, 0, 0}, {1, 2, 3}};
  EXPECT_TRUE(box.Contains({1, -2, 3}));
  EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
  EXPECT_TRUE(box.Intersects({{2, 0, 0}, {1, 1, 1}}));  // touching faces
  EXPECT_FALSE(box.Intersects({{2.1f, 0, 0}, {1, 1, 1}}));
  EXPECT_TRUE(box.Intersects({{0, 0, 0}, {0.1f, 0.1f, 0.1f}}));
}

}  // namespace
}  // namespace engine
