/*
 * Checks world values composed from local ones, reparenting, refused cycles, angle read-back and
 * sibling order. The tests make bare objects, link them with SetParent and compare vectors by
 * component within a tolerance, because rotations leave small float errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class Transforms : public testing::RuntimeTest {
 protected:
  Transform& Make(const char* name) { return GameObject::Create(name).GetTransform(); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(Transforms, WorldValuesComposeThroughTheParentChain) {
  Transform& parent = Make("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = Make("child");
  child.SetParent(&parent, false);
  child.SetLocalPosition({0, 0, 1});

  // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's 10 to
  // x = 12.
  ExpectNear(child.Position(), {12, 0, 0});  // +Z turned 90 degrees about +Y is +X
  ExpectNear(child.Forward(), {1, 0, 0});
  ExpectNear(parent.TransformPoint({0, 1, 1}), {12, 2, 0});
  ExpectNear(parent.InverseTransformPoint({12, 2, 0}), {0, 1, 1});
  ExpectNear(child.LossyScale(), {2, 2, 2});

  // Setting a world position solves for the local one: the offset (0, 0, 4) turned back by 90
  // degrees is (-4, 0, 0), and halved by the scale it is (-2, 0, 0).
  child.SetPosition({10, 0, 4});
  ExpectNear(child.LocalPosition(), {-2, 0, 0});
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalValues) {
  Transform& parent = Make("parent");
  parent.SetPosition({0, 5, 0});
  parent.SetLocalEulerAngles({0, 180, 0});
  Transform& keepWorld = Make("keepWorld");
  keepWorld.SetPosition({1, 1, 1});
  keepWorld.SetParent(&parent);
  ExpectNear(keepWorld.Position(), {1, 1, 1});
  ExpectNear(keepWorld.Forward(), {0, 0, 1});
  // The offset from the parent is (1, -4, 1), and undoing the half turn negates x and z.
  ExpectNear(keepWorld.LocalPosition(), {-1, -4, -1});

  Transform& keepLocal = Make("keepLocal");
  keepLocal.SetLocalPosition({1, 1, 1});
  keepLocal.SetParent(&parent, false);
  ExpectNear(keepLocal.LocalPosition(), {1, 1, 1});
  // The half turn makes (1, 1, 1) into (-1, 1, -1), and the parent's height of 5 lifts it to y =
  // 6.
  ExpectNear(keepLocal.Position(), {-1, 6, -1});

  keepWorld.SetParent(nullptr);
  ExpectNear(keepWorld.Position(), {1, 1, 1});
  EXPECT_EQ(parent.ChildCount(), 1u);
}

TEST_F(Transforms, ParentingUnderItselfOrADescendantIsRefused) {
  Transform& root = Make("root");
  Transform& child = Make("child");
  child.SetParent(&root);
  // This would close a loop, which a walk up the parents could never leave. The error names the
  // proposed parent first and the moved transform second.
  root.SetParent(&child);
  root.SetParent(&root);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error),
              ::testing::ElementsAre("SetParent: 'child' is 'root' or one of its children",
                                     "SetParent: 'root' is 'root' or one of its children"));
}

TEST_F(Transforms, LookAtHeadingAndEulerReadBack) {
  Transform& car = Make("car");
  car.SetPosition({1, 0, 1});
  car.LookAt({1, 0, -4});
  ExpectNear(car.Forward(), {0, 0, -1});
  ExpectNear(car.EulerAngles(), {0, 180, 0});
  car.SetEulerAngles({0, -90, 0});
  ExpectNear(car.EulerAngles(), {0, 270, 0});  // made positive
}

TEST_F(Transforms, SiblingOrderIsChildOrderAndCanBeChanged) {
  Transform& parent = Make("parent");
  Transform& a = Make("a");
  Transform& b = Make("b");
  Transform& c = Make("c");
  for (Transform* child : {&a, &b, &c}) child->SetParent(&parent);
  // Moving c to the front shifts the others back by one: a, b, c becomes c, a, b.
  c.SetSiblingIndex(0);
  EXPECT_EQ(&parent.GetChild(0), &c);
  EXPECT_EQ(a.SiblingIndex(), 1);
  EXPECT_EQ(b.SiblingIndex(), 2);
  EXPECT_EQ(parent.SiblingIndex(), 0);  // among the scene's roots
}

}  // namespace
}  // namespace engine
