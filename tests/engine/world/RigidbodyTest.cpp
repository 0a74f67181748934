#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/Rigidbody.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::RuntimeTest {
 protected:
  void StepSeconds(float seconds) {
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
  EXPECT_LT(body.Velocity().x, 10.0f * 0.99f * 0.99f);
  EXPECT_GT(body.Velocity().x, 0.0f);
}

TEST_F(RigidbodyTest, GravityDropsItOntoTheGroundPlane) {
  cart.GetTransform().SetPosition({0, 3, 0});
  StepSeconds(2.0f);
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

}  // namespace
}  // namespace engine
