/*
 * Checks the order in which a Bootstrap initialises the components in its two lists, and how it
 * copes with empty entries, exceptions and a second Bootstrap. Small recording components append
 * to one trace held by the runtime, and the tests compare that trace with the expected order. One
 * test opens a store scene from JSON; the others build their objects in code. The awake list runs
 * while the Bootstrap is being created, the start list only once a frame is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/SaveSystem.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using Systems::Bootstrap;
using ::testing::ElementsAre;

struct InitTrace {
  std::vector<std::string> calls;
};

// The list lives in the current runtime's statics, so components and tests reach the same one
// without passing it around. A test that wants to look at a second round has to clear it first.
std::vector<std::string>& Trace() {
  return engine::Runtime::Current().Statics<InitTrace>().calls;
}

// An Initializable that records each call; Fails throws from it.
class TraceInit : public Initializable {
 public:
  bool Fails = false;
  void Initialize() override {
    // The name is recorded before the throw, so a failing entry still shows up in the trace as
    // having been reached.
    Trace().push_back(GetGameObject().Name());
    if (Fails) throw std::runtime_error("cannot initialise " + GetGameObject().Name());
  }
  template <class V>
  void VisitFields(V& v) {
    v("Fails", Fails);
  }
};

// A component that reaches the save system on creation, as Game and the zones do.
class SaveReader : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override {
    // Reads the first store's progress during creation, so the recorded text shows whether the
    // save system was initialised by then and not merely present.
    SaveSystem* save = SaveSystem::Instance();
    Trace().push_back(save != nullptr
                          ? "reader saw PurchaseProgress " + std::to_string(save->Data.PurchaseProgress.at(0))
                          : "reader saw no save system");
  }
};

class BootstrapTest : public testing::GameTest {
 protected:
  // Scene files refer to components by type name, so both recording types must be registered
  // before a scene that uses them is opened.
  BootstrapTest() {
    engine::ComponentTypes::Register<TraceInit>("TraceInit");
    engine::ComponentTypes::Register<SaveReader>("SaveReader");
  }

  TraceInit& Script(const std::string& name) {
    return engine::GameObject::Create(name).AddComponent<TraceInit>();
  }

  // A Bootstrap whose lists are filled before its creation step.
  Bootstrap& MakeBootstrap(std::vector<engine::Ref<Initializable>> awake,
                           std::vector<engine::Ref<Initializable>> start) {
    engine::GameObject& object = engine::GameObject::Create("Bootstrap");
    // Adding the component to an active object would run its creation step with both lists still
    // empty. The object stays inactive until the lists are filled, and SetActive(true) then runs
    // the awake list before this method returns.
    object.SetActive(false);
    Bootstrap& bootstrap = object.AddComponent<Bootstrap>();
    bootstrap.ScriptsToInitializeOnAwake() = std::move(awake);
    bootstrap.ScriptsToInitializeOnStart() = std::move(start);
    object.SetActive(true);
    return bootstrap;
  }
};

// The objects stand in the reverse of the order needed: reader, save system, Bootstrap, registry.
// The reader can only see progress 2 if the save system, listed in the Bootstrap by its id 2, was
// initialised before the reader's creation step.
TEST_F(BootstrapTest, AStoreSceneListedInReverseStillStartsRegistryThenBootstrapThenTheRest) {
  WriteVariable("SO_PlayerMoney", "Int", "money");
  WriteVariable("SO_PlayerGem", "Int", "gem");
  Write("records/Setup.json", R"({"DataLevels": [{"level": 0, "PurchaseProcessStart": 2}]})");
  Write("scenes/Store0.scene.json", R"({
    "assets": [{"id": 100, "path": "assets/SO_PlayerMoney"}, {"id": 101, "path": "assets/SO_PlayerGem"},
               {"id": 102, "path": "records/Setup"}],
    "objects": [
      {"name": "Reader", "components": [{"type": "SaveReader"}]},
      {"name": "Save", "components": [{"id": 2, "type": "SaveSystem",
        "fields": {"LevelGame": 0, "PurchaseProcessStart": 2, "SetupStartGameConfig": {"ref": 102}}}]},
      {"name": "Bootstrap", "components": [{"type": "Bootstrap", "fields": {"_scriptsToInitializeOnAwake": [{"ref": 2}]}}]},
      {"name": "Registry", "components": [{"type": "GlobalSO", "fields": {"listAsset": [{"ref": 100}, {"ref": 101}]}}]}
    ]})");

  ASSERT_TRUE(OpenScene("scenes/Store0"));

  EXPECT_THAT(Trace(), ElementsAre("reader saw PurchaseProgress 2"));
  EXPECT_NE(Bootstrap::Instance(), nullptr);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ::testing::IsEmpty());
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(BootstrapTest, AThrowingEntryEndsItsListWithOneLoggedExceptionAndEmptyOrDestroyedEntriesAreSkipped) {
  TraceInit& first = Script("first");
  TraceInit& second = Script("second");
  TraceInit& third = Script("third");
  TraceInit& gone = Script("gone");
  second.Fails = true;
  engine::Object::DestroyImmediate(&gone.GetGameObject());

  MakeBootstrap({engine::Ref<Initializable>(&first),
                 {},
                 engine::Ref<Initializable>(&second),
                 engine::Ref<Initializable>(&third)},
                {});

  // The empty entry after "first" is passed over, while the exception from "second" ends the list,
  // so "third" is never called.
  EXPECT_THAT(Trace(), ElementsAre("first", "second"));
  EXPECT_EQ(Messages(engine::LogLevel::Exception).size(), 1u);

  Trace().clear();
  log.Clear();
  Bootstrap& quiet = MakeBootstrap({{}, engine::Ref<Initializable>(&first)}, {});
  (void)quiet;
  // An empty entry in front does not stop the one behind it, and skipping it logs nothing.
  EXPECT_THAT(Trace(), ElementsAre("first"));
  EXPECT_THAT(log.Messages(), ::testing::IsEmpty());
}

TEST_F(BootstrapTest, AComponentInBothListsRunsTwiceAndOnlyTheStartListIsCached) {
  TraceInit& both = Script("both");
  TraceInit& early = Script("early");
  Bootstrap& bootstrap =
      MakeBootstrap({engine::Ref<Initializable>(&early), engine::Ref<Initializable>(&both)},
                    {engine::Ref<Initializable>(&both)});
  // No frame has been stepped yet, so these two calls come from the awake list alone.
  EXPECT_THAT(Trace(), ElementsAre("early", "both"));

  StepFrames(1);

  EXPECT_THAT(Trace(), ElementsAre("early", "both", "both"));
  EXPECT_TRUE(bootstrap.IsCached(both));
  EXPECT_FALSE(bootstrap.IsCached(early));
  // Two components were initialised but one is cached: "both" gets in through the start list, and
  // its awake run adds no second entry.
  EXPECT_EQ(bootstrap.CacheCount(), 1u);
}

TEST_F(BootstrapTest, ALaterBootstrapLeavesTheFirstRegisteredEvenWhenItIsDestroyed) {
  Bootstrap& first = MakeBootstrap({}, {});
  Bootstrap& later = MakeBootstrap({}, {});
  EXPECT_EQ(Bootstrap::Instance(), &first);

  // Destroy takes effect when the frame is stepped, so the registration is checked after
  // StepFrames. Removing the later Bootstrap must not clear the first one's registration; removing
  // the registered one must.
  engine::Object::Destroy(&later.GetGameObject());
  StepFrames(1);
  EXPECT_EQ(Bootstrap::Instance(), &first);

  engine::Object::Destroy(&first.GetGameObject());
  StepFrames(1);
  EXPECT_EQ(Bootstrap::Instance(), nullptr);
}

}  // namespace
}  // namespace Kestrolane
