/*
 * Compares the number of colliding pairs the physics world reports with a count made by testing
 * every pair of spheres. The colliders are scattered at random, then moved between simulation
 * steps, so pairs must be both found and dropped as things move. Equal counts are expected after
 * each step.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/SphereCollider.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class BroadPhase : public testing::RuntimeTest {
 protected:
  // Trigger spheres of mixed sizes, and one floor-sized box that covers them all.
  void Scatter(int count, float floor) {
    RandomStream& random = runtime.Random();
    for (int i = 0; i < count; ++i) {
      GameObject& object = GameObject::Create("s");
      object.GetTransform().SetPosition(
          {random.Range(0.0f, floor), random.Range(0.0f, 2.0f), random.Range(0.0f, floor)});
      auto& sphere = object.AddComponent<SphereCollider>();
      // Every tenth sphere is much larger than the rest, so that one search has to cope with very
      // different sizes.
      sphere.SetRadius(i % 10 == 0 ? 3.0f : random.Range(0.2f, 1.0f));
      sphere.SetIsTrigger(true);
      spheres.push_back(&sphere);
    }
    GameObject& ground = GameObject::Create("ground");
    ground.GetTransform().SetPosition({floor / 2, 0, floor / 2});
    // For a floor of 60 the box spans -5 to 65 in x and z and -5 to 5 in y, so each sphere starts
    // with its centre inside it.
    ground.AddComponent<BoxCollider>().SetSize({floor + 10, 10, floor + 10});
  }

  size_t BruteForcePairs() const {
    size_t pairs = spheres.size();  // each sphere touches the ground box
    for (size_t i = 0; i < spheres.size(); ++i) {
      // Starting after i counts each pair once and never pairs a sphere with itself.
      for (size_t j = i + 1; j < spheres.size(); ++j) {
        const Vector3 a = spheres[i]->GetTransform().Position(), b = spheres[j]->GetTransform().Position();
        const float reach = spheres[i]->Radius() + spheres[j]->Radius();
        // Comparing squares avoids the root, and spheres that just touch count as a pair.
        if ((a - b).SqrMagnitude() <= reach * reach) ++pairs;
      }
    }
    return pairs;
  }

  std::vector<SphereCollider*> spheres;
};

TEST_F(BroadPhase, FindsEveryOverlapOfMovingCollidersOnceWhateverTheirSizes) {
  Scatter(400, 60.0f);
  PhysicsWorld& world = PhysicsWorld::Current();
  RandomStream& random = runtime.Random();
  for (int step = 0; step < 5; ++step) {
    world.Simulate(0.02f);
    // Compared before the spheres move again, so both counts are taken from the same positions.
    EXPECT_EQ(world.PairCount(), BruteForcePairs()) << "step " << step;
    for (SphereCollider* sphere : spheres) {
      Transform& transform = sphere->GetTransform();
      transform.SetPosition(transform.Position() +
                            Vector3{random.Range(-2.0f, 2.0f), 0, random.Range(-2.0f, 2.0f)});
    }
  }
}

}  // namespace
}  // namespace engine
