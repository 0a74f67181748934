#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TraceProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TraceProbe;

class Destruction : public testing::RuntimeTest {
 protected:
  std::vector<std::string> trace;
};

// Destroys its object from Update, then keeps working on it for the rest of the frame.
class SelfDestroyer : public TraceProbe {
 public:
  using TraceProbe::TraceProbe;

 protected:
  void Update() override {
    Destroy(GetGameObject());
    GetTransform().SetLocalPosition({1, 2, 3});
    Record("stillUsable");
  }
};

// The child goes with its parent: once the parent is marked, the child's hooks stop too.
TEST_F(Destruction, DestroyTakesEffectAtTheEndOfTheFrameWithChildrenAndHandlesTestFalseAfterwards) {
  const size_t liveBefore = runtime.Objects().LiveCount();
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  parent.AddComponent<SelfDestroyer>(trace, "p");
  child.AddComponent<TraceProbe>(trace, "c");
  Ref<GameObject> parentRef = parent;
  Ref<TraceProbe> childProbe = child.GetComponent<TraceProbe>();

  runtime.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(parentRef.Get(), nullptr);
  EXPECT_FALSE(parentRef.IsNull());  // a handle that was bound, not a null one
  EXPECT_THAT(std::vector(trace.begin() + 6, trace.end()),
              ElementsAre("p.stillUsable", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"));
  EXPECT_EQ(runtime.Scenes().ActiveScene().RootCount(), 0u);
  EXPECT_EQ(runtime.Objects().LiveCount(), liveBefore);
}

// Destroys its object's parent from its first FixedUpdate.
class ParentDestroyer : public TraceProbe {
 public:
  using TraceProbe::TraceProbe;

 protected:
  void FixedUpdate() override {
    Record("FixedUpdate");
    if (Transform* parent = GetTransform().Parent()) Destroy(parent->GetGameObject());
  }
};

// Marked during the first of two physics steps: no component of the subtree, at any depth, gets
// the second step or the frame's hooks.
TEST_F(Destruction, ASubtreeMarkedInAPhysicsStepGetsNoLaterHookThatFrame) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  GameObject& grandchild = GameObject::Create("grandchild");
  child.GetTransform().SetParent(&parent.GetTransform());
  grandchild.GetTransform().SetParent(&child.GetTransform());
  child.AddComponent<ParentDestroyer>(trace, "c");
  grandchild.AddComponent<TraceProbe>(trace, "g");
  GameObject::Create("bystander").AddComponent<TraceProbe>(trace, "b");
  runtime.Step();
  trace.clear();
  runtime.GetTime().SetFixedDeltaTime(0.25f);
  runtime.Step(0.5f);
  EXPECT_THAT(trace, ElementsAre("c.FixedUpdate", "b.FixedUpdate", "b.FixedUpdate", "b.Update",
                                 "b.LateUpdate", "c.OnDisable", "g.OnDisable", "c.OnDestroy", "g.OnDestroy"));
}

TEST_F(Destruction, DestroyingAComponentLeavesTheObjectAndItsOtherComponents) {
  GameObject& object = GameObject::Create("object");
  auto& doomed = object.AddComponent<TraceProbe>(trace, "doomed");
  object.AddComponent<TraceProbe>(trace, "kept");
  Ref<TraceProbe> doomedRef = doomed;
  Object::Destroy(doomed);
  EXPECT_TRUE(doomedRef);  // until the end of the frame
  runtime.Step();
  EXPECT_FALSE(doomedRef);
  ASSERT_EQ(object.ComponentCount(), 1u);
  trace.clear();
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("kept.FixedUpdate", "kept.Update", "kept.LateUpdate"));
}

TEST_F(Destruction, StaleHandlesNeverAliasANewObjectAndIdsAreNeverReused) {
  std::unordered_map<Ref<GameObject>, int> uses;
  std::set<int32_t> ids;
  Ref<GameObject> first = GameObject::Create("first");
  uses[first] = 1;
  ids.insert(first->InstanceId());
  Object::DestroyImmediate(first.Get());

  // The freed slot is taken by the next object.
  Ref<GameObject> second = GameObject::Create("second");
  EXPECT_FALSE(first);
  EXPECT_NE(first, second);
  EXPECT_FALSE(uses.contains(second));
  EXPECT_TRUE(ids.insert(second->InstanceId()).second);
  EXPECT_NE(second->InstanceId(), 0);
}

TEST(DestructionAcrossRuntimes, HandlesFromAnEarlierRuntimeResolveToNothing) {
  Ref<GameObject> kept;
  {
    Runtime first;
    kept = GameObject::Create("kept");
    EXPECT_TRUE(kept);
  }
  Runtime second;
  GameObject& sameSlot = GameObject::Create("same slot");
  EXPECT_FALSE(kept);
  EXPECT_NE(kept, Ref<GameObject>(sameSlot));
}

}  // namespace
}  // namespace engine
