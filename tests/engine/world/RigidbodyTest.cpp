/*
 * Drives one rigid body in steps of 0.02 seconds and checks its motion under impulses, drag,
 * gravity, kinematic mode and requested turns. What is asked of the body reaches its transform
 * when the runtime steps, so the tests set it up, step, and then read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/Rigidbody.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::RuntimeTest {
 protected:
  void StepSeconds(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest count, as the float division may land just
    // under it: 1 second gives 50 steps.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) runtime.Step(0.02f);
  }
  GameObject& cart = GameObject::Create("Cart");
  Rigidbody& body = cart.AddComponent<Rigidbody>();
};

TEST_F(RigidbodyTest, ImpulseMovesAtItsVelocityAndDragSlowsIt) {
  body.SetUseGravity(false);
  body.AddForce({10, 0, 0}, ForceMode::Impulse);
  StepSeconds(1.0f);
  EXPECT_NEAR(cart.GetTransform().Position().x, 10.0f, 1e-3f);

  body.SetDrag(1.0f);
  StepSeconds(1.0f);
  // The upper bound is what two losses of 1% would leave, 9.801. Drag slows the body but must not
  // stop or reverse it.
  EXPECT_LT(body.Velocity().x, 10.0f * 0.99f * 0.99f);
  EXPECT_GT(body.Velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, GravityDropsItOntoTheGroundPlane) {
  cart.GetTransform().SetPosition({0, 3, 0});
  StepSeconds(2.0f);
  // The test adds no collider: the stop at y = 0 comes from the ground plane, which also clears
  // the falling speed.
  EXPECT_FLOAT_EQ(cart.GetTransform().Position().y, 0.0f);
  EXPECT_FLOAT_EQ(body.Velocity().y, 0.0f);

  body.SetIsKinematic(true);
  cart.GetTransform().SetPosition({0, 3, 0});
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(cart.GetTransform().Position().y, 3.0f);
}

TEST_F(RigidbodyTest, InactiveBodyStaysPut) {
  body.SetUseGravity(false);
  body.AddForce({0, 0, 5}, ForceMode::Impulse);
  cart.SetActive(false);
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(cart.GetTransform().Position().z, 0.0f);
}

TEST_F(RigidbodyTest, ATurnLimitedPerStepReachesItsLookRotationExactlyInTheExpectedStep) {
  body.SetUseGravity(false);
  const Quaternion look = Quaternion::LookRotation({1, 0, 0});  // 90 degrees from the start
  int steps = 0;
  // The angle must reach exactly zero, which takes 90 / 6 = 15 steps; the limit of 100 ends the
  // loop if it never does.
  while (Quaternion::Angle(cart.GetTransform().Rotation(), look) > 0.0f && steps < 100) {
    body.MoveRotation(Quaternion::RotateTowards(body.Rotation(), look, 6.0f));
    // The body already reports the requested rotation while the transform is still 6 degrees
    // behind.
    EXPECT_GT(Quaternion::Angle(body.Rotation(), cart.GetTransform().Rotation()), 5.9f)
        << "the turn waits for the physics step";
    runtime.Step(0.02f);
    ++steps;
  }
  EXPECT_EQ(steps, 15);
  EXPECT_NEAR(cart.GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // A kinematic body turns too; the last call of a step wins.
  body.SetIsKinematic(true);
  body.MoveRotation(Quaternion::Euler(0, 30, 0));
  body.MoveRotation(Quaternion::Euler(0, 45, 0));
  runtime.Step(0.02f);
  EXPECT_NEAR(cart.GetTransform().EulerAngles().y, 45.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
