/*
 * Checks the overlap test between capsules and boxes in two ways. A table holds cases whose
 * distance can be worked out by hand, each close to the limit and mostly in pairs on either side
 * of it. Random poses are then judged against a slow but simple measurement that walks along the
 * capsule's segment and takes the least distance to the box.
 */
#include "engine/world/physics/ColliderShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

ColliderShape MakeBox(Vector3 center, Vector3 halfSize, Quaternion rotation = Quaternion::Identity()) {
  // The box's own axes are the world axes turned by the rotation, so they stay unit length and at
  // right angles, which PointBoxDistance relies on.
  const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(),
                           rotation * Vector3::Forward()};
  return ColliderShape::Box(center, axes, halfSize);
}

float PointBoxDistance(Vector3 point, const ColliderShape& box) {
  const Vector3 local = point - box.center;
  const float half[3] = {box.halfSize.x, box.halfSize.y, box.halfSize.z};
  float sum = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // How far the point lies beyond the face along this axis. Zero or less means it is within the
    // box's extent there and adds nothing.
    const float excess = std::fabs(Vector3::Dot(local, box.axes[i])) - half[i];
    if (excess > 0.0f) sum += excess * excess;
  }
  // For the point (2, 2, 2) and half sizes of 1, each axis exceeds by 1, giving the root of 3,
  // about 1.732. A point inside gives 0.
  return std::sqrt(sum);
}

// The distance from the capsule's segment to the box, walked in fine steps: never below the true
// distance, and above it by at most half a step.
float WalkedDistance(const ColliderShape& capsule, const ColliderShape& box) {
  constexpr int kSteps = 4000;
  float least = std::numeric_limits<float>::infinity();
  // Includes both ends of the segment. For a sphere they coincide, and each step measures the same
  // point.
  for (int i = 0; i <= kSteps; ++i) {
    const Vector3 at = Vector3::LerpUnclamped(capsule.segmentStart, capsule.segmentEnd, float(i) / kSteps);
    least = std::min(least, PointBoxDistance(at, box));
  }
  return least;
}

TEST(ColliderShape, ACapsuleOverlapsABoxWithinItsRadiusOfTheNearestPointOfItsSegment) {
  const ColliderShape unit = MakeBox({0, 0, 0}, {1, 1, 1});
  const ColliderShape turned = MakeBox({0, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0));
  struct Case {
    const char* what;
    ColliderShape capsule;
    // Refers to one of the two boxes above, which outlive the table.
    const ColliderShape& box;
    bool overlaps;
  };
  // The limits follow from the geometry. The segment on the line x + y = 3 passes the edge at (1,
  // 1) at 0.707, between 0.7 and 0.72. The corner is 1.732 from (2, 2, 2), between 1.7 and 1.74.
  // The turned box reaches 1.414 along x, leaving gaps of 0.386 and 0.286 around the radius of
  // 0.35. The first case just touches, and that counts as overlapping.
  const Case cases[] = {
      {"a level segment resting on the top face", ColliderShape::Capsule({-3, 1.5f, 0}, {3, 1.5f, 0}, 0.5f),
       unit, true},
      {"the same a little higher", ColliderShape::Capsule({-3, 1.51f, 0}, {3, 1.51f, 0}, 0.5f), unit, false},
      {"a segment through the box", ColliderShape::Capsule({-3, -3, 0}, {3, 3, 0}, 0.1f), unit, true},
      {"a segment passing an edge, nearest at its middle",
       ColliderShape::Capsule({-1, 4, 0}, {4, -1, 0}, 0.7f), unit, false},
      {"the same with a wider radius", ColliderShape::Capsule({-1, 4, 0}, {4, -1, 0}, 0.72f), unit, true},
      {"a sphere off a corner", ColliderShape::Sphere({2, 2, 2}, 1.7f), unit, false},
      {"a larger sphere off that corner", ColliderShape::Sphere({2, 2, 2}, 1.74f), unit, true},
      {"a standing capsule by the edge of a turned box",
       ColliderShape::Capsule({1.8f, 0, 0}, {1.8f, 2, 0}, 0.35f), turned, false},
      {"the same nearer", ColliderShape::Capsule({1.7f, 0, 0}, {1.7f, 2, 0}, 0.35f), turned, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.capsule.Overlaps(c.box), c.overlaps) << c.what;
    // The answer must not depend on which shape is asked.
    EXPECT_EQ(c.box.Overlaps(c.capsule), c.overlaps) << c.what << ", box first";
  }
}

TEST(ColliderShape, CapsulesAndBoxesInAnyPoseOverlapAsTheirWalkedDistanceSays) {
  // A fixed seed repeats the same poses on each run, so a failing case number can be found again.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f), size(0.1f, 2.0f), angle(0.0f, 360.0f),
      radius(0.05f, 1.0f);
  int decided = 0;
  for (int i = 0; i < 2000; ++i) {
    const ColliderShape box = MakeBox({coordinate(random), coordinate(random), coordinate(random)},
                                      {size(random), size(random), size(random)},
                                      Quaternion::Euler(angle(random), angle(random), angle(random)));
    const Vector3 start{coordinate(random), coordinate(random), coordinate(random)};
    // Some capsules are spheres.
    const Vector3 end =
        i % 5 == 0 ? start : Vector3{coordinate(random), coordinate(random), coordinate(random)};
    const ColliderShape capsule = ColliderShape::Capsule(start, end, radius(random));
    const float walked = WalkedDistance(capsule, box);
    // Near the surface the walk cannot tell; elsewhere it decides.
    if (std::fabs(walked - capsule.radius) < 2e-3f) continue;
    ++decided;
    EXPECT_EQ(capsule.Overlaps(box), walked < capsule.radius) << "case " << i << ": walked " << walked;
  }
  // Keeps the skip above from quietly emptying the test: fewer than 100 of the 2000 cases may go
  // undecided.
  EXPECT_GT(decided, 1900);
}

}  // namespace
}  // namespace engine
