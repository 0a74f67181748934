/*
 * Checks which life-cycle hooks a component gets, and whether they run inside the call that causes
 * them or wait for Step. On a live object, adding, enabling and activating act at once; Start and
 * the per-frame hooks come from Step, and a requested destruction is carried out at its end.
 * Probes append to one trace, which tests clear between phases so that a comparison covers one
 * phase.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TraceProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TraceProbe;

class LifeCycle : public testing::RuntimeTest {
 protected:
  std::vector<std::string> trace;
};

TEST_F(LifeCycle, SetActiveRunsTheHooksInsideTheCallInPreOrder) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  parent.SetActive(false);
  parent.AddComponent<TraceProbe>(trace, "p1");
  parent.AddComponent<TraceProbe>(trace, "p2");
  child.AddComponent<TraceProbe>(trace, "c");
  EXPECT_THAT(trace, IsEmpty());
  EXPECT_FALSE(child.ActiveInHierarchy());

  parent.SetActive(true);
  // Each component gets Awake and OnEnable as a pair before the next one's turn; Awake does not
  // run for all of them first. The parent's components go in the order they were added, then the
  // child's.
  EXPECT_THAT(trace,
              ElementsAre("p1.Awake", "p1.OnEnable", "p2.Awake", "p2.OnEnable", "c.Awake", "c.OnEnable"));
  trace.clear();

  parent.SetActive(false);
  EXPECT_THAT(trace, ElementsAre("p1.OnDisable", "p2.OnDisable", "c.OnDisable"));
  trace.clear();

  // Awake only the first time; a child inactive on its own stays out.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(trace, ElementsAre("p1.OnEnable", "p2.OnEnable"));
}

// A second instance removes itself on creation; the instance lives in the runtime's statics.
class Singleton : public Behaviour {
 public:
  // A C++ static would carry the instance over from one Runtime to the next; held here, it starts
  // out unbound in each new one.
  struct Slot {
    Ref<Singleton> instance;
  };

 protected:
  void Awake() override {
    Ref<Singleton>& instance = Runtime::Current().Statics<Slot>().instance;
    if (instance) {
      Destroy(GetGameObject());
      // Destroy only marks the object, so without this return the second instance would overwrite
      // the first.
      return;
    }
    instance = this;
  }
};

TEST_F(LifeCycle, AddComponentOnAnActiveObjectRunsCreationAndEnableInsideTheCall) {
  GameObject& first = GameObject::Create("first");
  first.AddComponent<Singleton>();
  GameObject& second = GameObject::Create("second");
  second.AddComponent<Singleton>();
  EXPECT_TRUE(second.IsMarkedForDestroy());
  EXPECT_FALSE(first.IsMarkedForDestroy());

  GameObject& traced = GameObject::Create("traced");
  traced.AddComponent<TraceProbe>(trace, "t");
  EXPECT_THAT(trace, ElementsAre("t.Awake", "t.OnEnable"));
}

TEST_F(LifeCycle, DisablingRunsOnlyTheDisableHookAndKeepsRoutinesRunning) {
  class Counter : public TraceProbe {
   public:
    using TraceProbe::TraceProbe;
    int ticks = 0;
    // Never ends on its own. Each resume adds one tick, so ticks counts the frames in which the
    // routine ran.
    Routine Count() {
      for (;;) {
        ++ticks;
        co_await WaitForNextFrame();
      }
    }
  };
  GameObject& object = GameObject::Create("object");
  auto& counter = object.AddComponent<Counter>(trace, "c");
  counter.StartRoutine(counter.Count());
  runtime.Step();
  trace.clear();

  counter.SetEnabled(false);
  EXPECT_THAT(trace, ElementsAre("c.OnDisable"));
  trace.clear();
  const int before = counter.ticks;
  StepFrames(2);
  EXPECT_EQ(counter.ticks, before + 2);
  EXPECT_THAT(trace, IsEmpty());  // no per-frame hooks while disabled

  counter.SetEnabled(true);
  EXPECT_THAT(trace, ElementsAre("c.OnEnable"));
}

TEST_F(LifeCycle, StartWaitsUntilTheComponentIsEnabledOnAnActiveObject) {
  GameObject& object = GameObject::Create("object");
  auto& probe = object.AddComponent<TraceProbe>(trace, "p");
  probe.SetEnabled(false);
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
  trace.clear();

  // Start stays pending while either switch is off. The first Step here finds the component
  // enabled but its object inactive, so only the second one runs Start, ahead of the other frame
  // hooks.
  probe.SetEnabled(true);
  object.SetActive(false);
  runtime.Step();
  object.SetActive(true);
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("p.OnEnable", "p.OnDisable", "p.OnEnable", "p.Start", "p.FixedUpdate",
                                 "p.Update", "p.LateUpdate"));
}

TEST_F(LifeCycle, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  class Thrower : public Behaviour {
   protected:
    void Update() override { throw std::runtime_error("Shelf.InitCashier: cashier is missing"); }
  };
  GameObject& shelf = GameObject::Create("Shelf");
  // Added before the probe, so its Update throws first and the probe's entries show that the pass
  // went on.
  shelf.AddComponent<Thrower>();
  shelf.AddComponent<TraceProbe>(trace, "after");

  StepFrames(2);
  EXPECT_THAT(log.Messages(LogLevel::Exception),
              ElementsAre("Shelf.InitCashier: cashier is missing", "Shelf.InitCashier: cashier is missing"));
  EXPECT_THAT(log.Entries()[0].stack, ::testing::HasSubstr("Update on 'Shelf'"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "after.Update"), 2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "after.LateUpdate"), 2);
}

struct Bootstrap : TraceProbe {
  // A lower number goes first. Game declares none and comes after -100.
  static constexpr int32_t kScriptOrder = -100;
  using TraceProbe::TraceProbe;
};
struct Game : TraceProbe {
  using TraceProbe::TraceProbe;
};

TEST_F(LifeCycle, ScriptOrderDecidesCreationOrderAcrossASceneTiesInCreationOrder) {
  runtime.Scenes().AddToBuildList("Store", "Store.scene");
  // The objects are built as game, boot, game2, yet boot gets Awake first. Creation hooks
  // therefore wait until the builder is done; run inside AddComponent, they would follow the order
  // of building.
  runtime.Scenes().Builders().Register("Store.scene", [&] {
    GameObject::Create("game").AddComponent<Game>(trace, "game1");
    GameObject::Create("boot").AddComponent<Bootstrap>(trace, "boot");
    GameObject::Create("game2").AddComponent<Game>(trace, "game2");
  });
  runtime.Scenes().LoadScene(0);
  runtime.Step();
  // Three components with two creation hooks each make six entries, and three Starts make nine;
  // the per-frame entries after them are cut off.
  EXPECT_THAT(std::vector(trace.begin(), trace.begin() + 9),
              ElementsAre("boot.Awake", "boot.OnEnable", "game1.Awake", "game1.OnEnable", "game2.Awake",
                          "game2.OnEnable", "boot.Start", "game1.Start", "game2.Start"));
}

TEST_F(LifeCycle, PerFrameHooksReachOnlyEnabledComponentsOnActiveObjectsNotMarkedForDestruction) {
  GameObject& a = GameObject::Create("a");
  GameObject& b = GameObject::Create("b");
  GameObject& c = GameObject::Create("c");
  a.AddComponent<TraceProbe>(trace, "a");
  b.AddComponent<TraceProbe>(trace, "b");
  auto& cProbe = c.AddComponent<TraceProbe>(trace, "c");
  runtime.Step();
  trace.clear();

  b.SetActive(false);
  cProbe.SetEnabled(false);
  Object::Destroy(a);
  Object::Destroy(GameObject::Create("d").AddComponent<TraceProbe>(trace, "d"));  // marked before its start
  // Drops the entries from the calls above: OnDisable of b and c, and Awake and OnEnable of d.
  trace.clear();
  runtime.Step();
  // Only the destructions, at the end.
  EXPECT_THAT(trace, ElementsAre("a.OnDisable", "a.OnDestroy", "d.OnDisable", "d.OnDestroy"));
}

}  // namespace
}  // namespace engine
