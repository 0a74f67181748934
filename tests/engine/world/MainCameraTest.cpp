/*
 * Checks which camera counts as the main one while tags, enabled flags, active objects and parents
 * change. The choice is expected to be right immediately after each change, without a runtime
 * step, except that a destroyed camera goes only when the frame ends.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/world/camera/Camera.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class MainCameraTest : public testing::RuntimeTest {
 protected:
  static Camera& TaggedCamera(const char* name) {
    GameObject& object = GameObject::Create(name);
    object.SetTag(Camera::kMainCameraTag);
    return object.AddComponent<Camera>();
  }
};

TEST_F(MainCameraTest, FollowsTagsFlagsAndTheHierarchyOrder) {
  EXPECT_EQ(Camera::Main(), nullptr);
  GameObject::Create("untagged").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), nullptr);

  Camera& later = TaggedCamera("later");
  EXPECT_EQ(Camera::Main(), &later);
  // Made after it but placed before it: the hierarchy's order decides between two.
  GameObject& holder = GameObject::Create("holder");
  Camera& child = TaggedCamera("child");
  child.GetTransform().SetParent(&holder.GetTransform());
  // Parented second, so it comes after child among the holder's children although it was created
  // first.
  later.GetTransform().SetParent(&holder.GetTransform());
  EXPECT_EQ(Camera::Main(), &child);

  child.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &later);
  child.SetEnabled(true);
  child.GetGameObject().SetTag("Untagged");
  // Still enabled, but without the tag it no longer qualifies.
  EXPECT_EQ(Camera::Main(), &later);
  holder.SetActive(false);
  // Its own object was not switched off; an inactive parent is enough to rule it out.
  EXPECT_EQ(Camera::Main(), nullptr);
  holder.SetActive(true);
  Object::Destroy(later);
  EXPECT_EQ(Camera::Main(), &later);  // until the end of the frame
  runtime.Step();
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
