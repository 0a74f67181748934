/*
 * Checks that the physics world notices a change to anything a collider's shape is made from, by
 * counting the pairs it finds after a step. The scene starts with a trigger box and a sphere
 * apart, and a change that brings them together must raise the count from 0 to 1. Steps taken
 * before the change give the world shapes it could wrongly go on using. The runtime is created
 * before the scene, which makes its objects and fetches the current world as it is built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

// A trigger box of size 2 at the origin, and a sphere of radius 0.5 on a child placed at (0, 0, -4)
// through its parent at (0, 0, -2): apart until something their shapes are made from changes.
struct ShapeCacheScene {
  ShapeCacheScene() {
    box.SetSize({2, 2, 2});
    box.SetIsTrigger(true);
    parent.SetPosition({0, 0, -2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, -2});
    sphere.SetRadius(0.5f);
    other.SetPosition({0, 0, 2});
  }

  size_t PairsAfterStep() {
    world.Simulate(kStep);
    return world.PairCount();
  }

  BoxCollider& box = GameObject::Create("Zone").AddComponent<BoxCollider>();
  Transform& parent = GameObject::Create("Parent").GetTransform();
  SphereCollider& sphere = GameObject::Create("Child").AddComponent<SphereCollider>();
  // Initialised from the sphere, so it must stay declared after it.
  Transform& child = sphere.GetTransform();
  Transform& other = GameObject::Create("Other").GetTransform();
  PhysicsWorld& world = PhysicsWorld::Current();
};

struct ShapeCacheChange {
  std::string name;
  std::function<void(ShapeCacheScene&)> apply;
};

TEST(ShapeCacheTest, EveryChangeAShapeIsMadeFromReachesTheNextStep) {
  // Each change closes the gap by another route. Turning the parent by 180 degrees swings the
  // child from -2 - 2 = -4 to -2 + 2 = 0. A scale of 8 makes the radius 4, and a radius of 3.5
  // reaches z = -0.5, inside the box's face at -1. A depth of 8 brings the box out to -4.
  const ShapeCacheChange changes[] = {
      {"own position",
       [](ShapeCacheScene& s) {
         s.child.SetLocalPosition({0, 0, 2});
       }},
      {"own world position",
       [](ShapeCacheScene& s) {
         s.child.SetPosition({0, 0, 0});
       }},
      {"parent position",
       [](ShapeCacheScene& s) {
         s.parent.SetPosition({0, 0, 2});
       }},
      {"parent rotation",
       [](ShapeCacheScene& s) {
         s.parent.SetLocalEulerAngles({0, 180, 0});
       }},
      {"parent world rotation",
       [](ShapeCacheScene& s) {
         s.parent.SetEulerAngles({0, 180, 0});
       }},
      {"own scale",
       [](ShapeCacheScene& s) {
         s.child.SetLocalScale({8, 8, 8});
       }},
      {"new parent", [](ShapeCacheScene& s) { s.child.SetParent(&s.other, false); }},
      {"grandparent moves",
       [](ShapeCacheScene& s) {
         // Keeps the world position, so the parent is at local z = -4 under the other object. The
         // step in between is taken with the new ancestor and still no contact; moving that
         // ancestor to 6 then puts the parent at 2 and the child at 0.
         s.parent.SetParent(&s.other, true);
         s.world.Simulate(kStep);
         s.other.SetPosition({0, 0, 6});
       }},
      {"centre",
       [](ShapeCacheScene& s) {
         s.sphere.SetCenter({0, 0, 4});
       }},
      {"radius", [](ShapeCacheScene& s) { s.sphere.SetRadius(3.5f); }},
      {"box size",
       [](ShapeCacheScene& s) {
         s.box.SetSize({2, 2, 8});
       }},
  };
  for (const ShapeCacheChange& change : changes) {
    SCOPED_TRACE(change.name);
    // New for each case, so that no collider or change carries over.
    Runtime runtime;
    ShapeCacheScene scene;
    ASSERT_EQ(scene.PairsAfterStep(), 0u);
    ASSERT_EQ(scene.PairsAfterStep(), 0u);  // on the kept shapes
    change.apply(scene);
    EXPECT_EQ(scene.PairsAfterStep(), 1u);
  }
}

TEST(ShapeCacheTest, TheTriggerFlagAndAReturnToTheWorldAreSeenByTheNextStep) {
  Runtime runtime;
  ShapeCacheScene scene;
  scene.child.SetLocalPosition({0, 0, 2});
  ASSERT_EQ(scene.PairsAfterStep(), 1u);
  scene.box.SetIsTrigger(false);  // two solid colliders never pair
  EXPECT_EQ(scene.PairsAfterStep(), 0u);
  scene.box.SetIsTrigger(true);
  EXPECT_EQ(scene.PairsAfterStep(), 1u);

  // Moved while out of the world, it comes back where it is now.
  scene.sphere.SetEnabled(false);
  EXPECT_EQ(scene.PairsAfterStep(), 0u);
  // Back at z = -4 while disabled: a shape kept from before would still pair here.
  scene.child.SetLocalPosition({0, 0, -2});
  scene.sphere.SetEnabled(true);
  EXPECT_EQ(scene.PairsAfterStep(), 0u);
  // Shows that the sphere really is back, and that the zero above came from distance alone.
  scene.sphere.SetRadius(3.5f);
  EXPECT_EQ(scene.PairsAfterStep(), 1u);
}

}  // namespace
}  // namespace engine
