/*
 * Checks when a requested scene load takes effect and which objects it destroys or spares. The
 * fixture registers one builder per content path, and each builder makes two objects whose probes
 * append hook names to a shared trace. LoadScene only records a request, so the tests call Step to
 * apply it and then look at the trace, the active scene or the persistent scene. The trace is
 * cleared before the step under test where its order or absence of entries matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TraceProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TraceProbe;

class SceneLoad : public testing::RuntimeTest {
 protected:
  SceneLoad() {
    runtime.Scenes().AddToBuildList("Loader", "scenes/Loader");
    runtime.Scenes().AddToBuildList("Store", "scenes/Store");
    runtime.Scenes().AddToBuildList("WorldMap", "scenes/WorldMap");
    for (const char* name : {"Loader", "Store", "WorldMap"}) {
      std::string label = name;
      // The builder runs later, during a step, so it holds its own copy of the label, which ends
      // with this loop pass.
      runtime.Scenes().Builders().Register(std::string("scenes/") + name, [this, label] {
        GameObject::Create(label + "A").AddComponent<TraceProbe>(trace, label + "A");
        GameObject::Create(label + "B").AddComponent<TraceProbe>(trace, label + "B");
      });
    }
  }

  std::vector<std::string> trace;
};

TEST_F(SceneLoad, OldObjectsGoBeforeTheNewSceneAndEveryObjectIsCreatedBeforeAnyStart) {
  // Build indices follow the order of AddToBuildList, from zero: 0 is Loader, 1 Store, 2 WorldMap.
  runtime.Scenes().LoadScene(0);
  runtime.Step();
  trace.clear();

  // A scene can be requested by its content path as well as by its name or index.
  EXPECT_TRUE(runtime.Scenes().LoadScene("scenes/Store"));
  runtime.Step();  // the rest of the requesting frame runs on the old scene
  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Store");
  EXPECT_EQ(runtime.Scenes().ActiveScene().BuildIndex(), 1);
  // Only the first 12 entries are compared: four of teardown, four of creation, two Start and two
  // FixedUpdate. Later hooks of the same frame also land in the trace.
  EXPECT_THAT(std::vector(trace.begin(), trace.begin() + 12),
              ElementsAre("LoaderA.OnDisable", "LoaderB.OnDisable", "LoaderA.OnDestroy", "LoaderB.OnDestroy",
                          "StoreA.Awake", "StoreA.OnEnable", "StoreB.Awake", "StoreB.OnEnable",
                          "StoreA.Start", "StoreB.Start", "StoreA.FixedUpdate", "StoreB.FixedUpdate"));
}

TEST_F(SceneLoad, ARequestTakesEffectAtTheNextFrameAndALaterRequestReplacesIt) {
  runtime.Scenes().LoadScene(0);
  runtime.Step();
  runtime.Scenes().LoadScene("Store");
  runtime.Scenes().LoadScene("WorldMap");
  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Loader");
  trace.clear();
  runtime.Step();
  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "WorldMap");
  // Zero Awake entries show that the replaced request was never built at all, not built and then
  // dropped.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "StoreA.Awake"), 0);
}

TEST_F(SceneLoad, PersistentObjectsSurviveLoadsAndKeepGettingHooks) {
  GameObject& keeper = GameObject::Create("keeper");
  GameObject& child = GameObject::Create("SFX_0");
  child.GetTransform().SetParent(&keeper.GetTransform());
  child.AddComponent<TraceProbe>(trace, "sfx");
  runtime.KeepAcrossLoads(child);  // acts on the root
  GameObject& dropped = GameObject::Create("dropped");
  // The reference turns false once its object is destroyed, so it can be tested after the load,
  // when the plain reference would dangle.
  Ref<GameObject> droppedRef = dropped;

  runtime.Scenes().LoadScene(1);
  runtime.Step();
  EXPECT_FALSE(droppedRef);
  ASSERT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
  EXPECT_EQ(&runtime.Scenes().PersistentScene().Root(0).GetGameObject(), &keeper);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "sfx.Update"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "sfx.OnDestroy"), 0);
}

TEST_F(SceneLoad, AnObjectMovedBackToTheActiveSceneGoesWithTheNextLoad) {
  GameObject& released = GameObject::Create("released");
  GameObject& child = GameObject::Create("child");
  child.GetTransform().SetParent(&released.GetTransform());
  // Stays persistent to the end, which shows that the move back takes one root and leaves the
  // others.
  GameObject& kept = GameObject::Create("kept");
  runtime.KeepAcrossLoads(released);
  runtime.KeepAcrossLoads(kept);
  runtime.MoveToActiveScene(child);  // acts on the root
  runtime.MoveToActiveScene(child);  // already there: nothing changes
  EXPECT_EQ(&released.GetScene(), &runtime.Scenes().ActiveScene());
  // Guards against the repeated move listing the same object twice.
  const std::vector<GameObject*> all = runtime.AllObjects();
  EXPECT_EQ(std::count(all.begin(), all.end(), &released), 1);
  Ref<GameObject> releasedRef = released;
  Ref<GameObject> childRef = child;

  runtime.Scenes().LoadScene(1);
  runtime.Step();
  EXPECT_FALSE(releasedRef);
  EXPECT_FALSE(childRef);
  ASSERT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
  EXPECT_EQ(&runtime.Scenes().PersistentScene().Root(0).GetGameObject(), &kept);
}

TEST_F(SceneLoad, AnUnknownSceneIsRefusedWithAnErrorAndThePendingLoadStays) {
  runtime.Scenes().LoadScene("Store");
  EXPECT_FALSE(runtime.Scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(runtime.Scenes().LoadScene(7));
  // In the build list but with no builder registered, which fails for a different reason than an
  // unknown name or index.
  runtime.Scenes().AddToBuildList("Empty", "scenes/Empty");
  EXPECT_FALSE(runtime.Scenes().LoadScene("Empty"));
  EXPECT_THAT(log.Messages(LogLevel::Error),
              ElementsAre("LoadScene: no scene named 'Nowhere' in the build list",
                          "LoadScene: no scene with build index 7 in the build list",
                          "LoadScene: no content for scene 'Empty' at 'scenes/Empty'"));
  // Store still loads, so none of the three refusals cleared the earlier request.
  runtime.Step();
  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Store");
}

}  // namespace
}  // namespace engine
