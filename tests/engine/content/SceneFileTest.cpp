/*
 * Runs scene loading from data files to live objects: the build list is installed from build.json,
 * a scene is requested by name or index, and a step of the runtime follows before the active scene
 * is examined. The fixture writes the list and the files it names, and each test calls
 * ContentScenes::Install itself, since the list is empty until then. Scenes are checked when they
 * are requested, so a malformed one gives false and the scene already up stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Stock;

class SceneFiles : public testing::ContentTest {
 protected:
  // Broken is listed like the others although its scene is malformed; Install still succeeds, and
  // the fault shows only when that scene is requested.
  SceneFiles() {
    Write("build.json", R"({"scenes": [
      {"name": "Loader", "path": "scenes/Loader"},
      {"name": "Store", "path": "scenes/Store"},
      {"name": "Broken", "path": "scenes/Broken"}]})");
    Write("scenes/Loader.scene.json",
          R"({"objects": [{"name": "Splash", "components": [{"type": "Stock"}]}]})");
    // Counter refers to id 2 before that object appears in the file, and Door refers back to id 1,
    // so references can only be bound once both objects exist.
    Write("scenes/Store.scene.json", R"({
      "assets": [{"id": 100, "path": "templates/Box"}],
      "objects": [
        {"id": 1, "name": "Counter", "tag": "Player", "layer": 3,
         "components": [{"type": "Stock", "fields": {"Slot": {"ref": 2}, "Spawn": {"ref": 100}}}]},
        {"id": 2, "name": "Door", "position": [0, 0, 4],
         "components": [{"id": 3, "type": "Stock", "fields": {"Slot": {"ref": 1}}}]}
      ]})");
    // Store refers to this template, and a missing asset would refuse the whole scene.
    Write("templates/Box.template.json", R"({"objects": [{"name": "Box"}]})");
    Write("scenes/Broken.scene.json", R"({"objects": [{"name": "Wall",
      "components": [{"type": "Stock", "fields": {"Slot": {"ref": 7}}}]}]})");
  }

  // Lists the roots in scene order, without their children. It reads whichever scene is active at
  // the time of the call.
  std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    const Scene& scene = runtime.Scenes().ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i) names.push_back(scene.Root(i).GetGameObject().Name());
    return names;
  }
};

TEST_F(SceneFiles, TheBuildListComesFromItsDataFileByIndexNameAndPath) {
  ASSERT_TRUE(ContentScenes::Install());
  const auto& list = runtime.Scenes().BuildList();
  ASSERT_EQ(list.size(), 3u);
  // The index is the position in the file counted from 0, so Store, the second entry, has 1.
  EXPECT_EQ(list[1].buildIndex, 1);
  EXPECT_EQ(list[1].name, "Store");
  EXPECT_EQ(list[1].path, "scenes/Store");
  EXPECT_TRUE(runtime.Scenes().LoadScene(1));
}

TEST_F(SceneFiles, ASceneLoadsWithReferencesBoundBeforeAnyHookAndItsAssetsShared) {
  ASSERT_TRUE(ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("Store"));
  runtime.Step();

  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Store");
  EXPECT_THAT(RootNames(), ElementsAre("Counter", "Door"));
  GameObject& counter = runtime.Scenes().ActiveScene().Root(0).GetGameObject();
  GameObject& door = runtime.Scenes().ActiveScene().Root(1).GetGameObject();
  EXPECT_EQ(counter.Tag(), "Player");
  EXPECT_EQ(counter.Layer(), 3);
  EXPECT_EQ(counter.GetComponent<Stock>()->Slot.Get(), &door);
  EXPECT_EQ(door.GetComponent<Stock>()->Slot.Get(), &counter);
  // Pointer equality: the component and a later load share one cached template.
  EXPECT_EQ(counter.GetComponent<Stock>()->Spawn, Resources::Load<Template>("templates/Box"));
  // Awake and OnEnable run object by object, and Start follows once both objects are enabled.
  // Counter already sees Door in its own Awake, before Door has woken, which shows that references
  // are bound ahead of the hooks.
  EXPECT_THAT(Hooks(), ElementsAre("Counter.Awake(slot Door)", "Counter.OnEnable", "Door.Awake(slot Counter)",
                                   "Door.OnEnable", "Counter.Start", "Door.Start"));
}

TEST_F(SceneFiles, AMalformedSceneIsRefusedAtTheRequestAndTheSceneThatIsUpStays) {
  ASSERT_TRUE(ContentScenes::Install());
  runtime.Scenes().LoadScene("Loader");
  runtime.Step();
  // Drops whatever bringing up Loader may have logged, so the error below belongs to the Broken
  // request.
  log.Clear();

  EXPECT_FALSE(runtime.Scenes().LoadScene("Broken"));
  // A step after the refusal shows that no scene change was left pending.
  runtime.Step();
  EXPECT_EQ(runtime.Scenes().ActiveScene().Name(), "Loader");
  EXPECT_THAT(RootNames(), ElementsAre("Splash"));
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr("scenes/Broken.scene.json: object 'Wall', component 'Stock', field 'Slot': "
                                 "dangling reference: id 7 names nothing in this file")));
}

TEST_F(SceneFiles, AMissingOrMalformedBuildListChangesNothing) {
  // The fixture's constructor wrote a valid list, which has to go before the missing case can be
  // tested.
  std::filesystem::remove(root / "build.json");
  EXPECT_FALSE(ContentScenes::Install());
  // The entry has no path, so the error names the entry as a whole, 'scenes[0]'.
  Write("build.json", R"({"scenes": [{"name": "Store"}]})");
  EXPECT_FALSE(ContentScenes::Install());
  // Neither attempt may leave part of a list behind.
  EXPECT_TRUE(runtime.Scenes().BuildList().empty());
  EXPECT_THAT(log.Messages(LogLevel::Error), Contains(HasSubstr("build.json: field 'scenes[0]'")));
}

}  // namespace
}  // namespace engine
