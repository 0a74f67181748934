/*
 * Checks a curve through knots and the animator that moves an object along it. MakeAnimator sets
 * the component up while its object is inactive, because activation places the object and, if
 * asked, starts it. The path is 10 long and takes 2 s, so each 0.25 s step covers 1.25.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "packages/spline/SplineAnimator.h"
#include "tests/support/RuntimeTest.h"

namespace spline {
namespace {

using engine::GameObject;
using engine::Vector3;

TEST(CatmullRomPathTest, PassesThroughItsKnotsAtAnEvenSpeed) {
  // Unevenly spaced knots on a line: equal fractions must still cover equal distances.
  const CatmullRomPath path({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});

  EXPECT_NEAR(path.Length(), 10.0f, 1e-3f);
  EXPECT_EQ(path.PointAt(0.0f).x, 0.0f);
  // The middle knot lies at 4 of 10, so it is reached at 0.4. Giving both segments equal time
  // would reach it at 0.5.
  EXPECT_NEAR(path.PointAt(0.4f).x, 4.0f, 1e-2f);
  EXPECT_NEAR(path.PointAt(0.5f).x, 5.0f, 1e-2f);
  EXPECT_EQ(path.PointAt(1.0f).x, 10.0f);
  // A single knot is a valid path that stays at that point.
  EXPECT_EQ(CatmullRomPath({{2, 3, 4}}).PointAt(0.5f).y, 3.0f);
}

class SplineAnimatorTest : public engine::testing::RuntimeTest {
 protected:
  // An animator set up on an inactive object, as content does before the object first activates.
  SplineAnimator& MakeAnimator(bool loop, bool playOnAwake = true) {
    object.SetActive(false);
    auto& animator = object.AddComponent<SplineAnimator>();
    animator.SetKnots({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    animator.SetDuration(2.0f);
    animator.SetLoop(loop);
    animator.SetPlayOnAwake(playOnAwake);
    object.SetActive(true);
    return animator;
  }

  // Read in local space, because the knots are given in the parent's space.
  float X() const { return object.GetTransform().LocalPosition().x; }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(0.25f);
  }

  GameObject& object = GameObject::Create("car");
};

TEST_F(SplineAnimatorTest, PlaysOnceFromTheFirstKnotToExactlyTheLast) {
  SplineAnimator& animator = MakeAnimator(false);
  EXPECT_EQ(X(), 0.0f) << "placed on awakening";

  Step(4);  // 1 s
  EXPECT_NEAR(X(), 5.0f, 1e-2f);
  Step(4);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_FALSE(animator.IsPlaying());
  Step(2);
  EXPECT_EQ(X(), 10.0f);
}

TEST_F(SplineAnimatorTest, ALoopStartsOverAtTheEnd) {
  SplineAnimator& animator = MakeAnimator(true);

  // Ten steps make one lap of 2 s and 0.5 s of the next, a quarter of the path, so x is 2.5.
  Step(10);  // 2.5 s

  EXPECT_TRUE(animator.IsPlaying());
  EXPECT_FLOAT_EQ(animator.ElapsedTime(), 0.5f);
  EXPECT_NEAR(X(), 2.5f, 1e-2f);
}

TEST_F(SplineAnimatorTest, RestartGoesBackToTheStartAndPlays) {
  SplineAnimator& animator = MakeAnimator(false, false);
  Step(3);
  EXPECT_FALSE(animator.IsPlaying());

  animator.Restart();
  // Brings the car to the middle, so the second Restart has progress to undo. Its effect is
  // checked without another step.
  Step(4);
  animator.Restart();

  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(animator.ElapsedTime(), 0.0f);
  EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(SplineAnimatorTest, TheKnotsLieInTheParentsSpace) {
  GameObject& rig = GameObject::Create("rig");
  rig.GetTransform().SetPosition({100, 0, 0});
  object.GetTransform().SetParent(&rig.GetTransform(), false);
  MakeAnimator(false);

  Step(8);

  // The last knot's 10 is added to the rig's 100; knots taken in world space would end at 10.
  EXPECT_EQ(object.GetTransform().Position().x, 110.0f);
}

}  // namespace
}  // namespace spline
