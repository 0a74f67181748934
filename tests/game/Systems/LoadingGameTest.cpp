/*
 * Writes a small content folder and checks which store scene the loading scene opens, how a record
 * naming a missing asset is refused, and how a stored flag runs an action once. The content forms
 * a chain: the Loading scene's component refers to the scene list, which refers to one record per
 * store, which holds that store's scene path. A test may overwrite a link of that chain before it
 * opens the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Systems/Constants.h"
#include "game/Systems/GameUtil.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

class LoadingGameTest : public testing::GameTest {
 protected:
  LoadingGameTest() {
    Write("records/Scenes/Store0.json", R"({"m_ScenePath": "scenes/Store0"})");
    Write("records/Scenes/Store1.json", R"({"m_ScenePath": "scenes/Store1"})");
    Write("records/SceneList.json", R"({"assets": [{"id": 1, "path": "records/Scenes/Store0"},
                                                   {"id": 2, "path": "records/Scenes/Store1"}],
                                        "sceneLevel": [{"ref": 1}, {"ref": 2}]})");
    Write("scenes/Loading.scene.json", R"({"assets": [{"id": 9, "path": "records/SceneList"}],
      "objects": [{"name": "Loader", "components": [{"type": "LoadingGame", "fields": {"listSceneLevelConfig": {"ref": 9}}}]}]})");
    Write("scenes/Store0.scene.json", R"({"objects": [{"name": "Store zero"}]})");
    Write("scenes/Store1.scene.json", R"({"objects": [{"name": "Store one"}]})");
  }
};

TEST_F(LoadingGameTest, TheLoadingSceneOpensTheLastStoreOrIndexZero) {
  struct Case {
    std::optional<int32_t> stored;
    std::string opened;
    bool error;
  };
  // The scene list has two entries, so indices 0 and 1 are valid. Index 1 opens Store1, while 2,
  // the first past the end, and -1 fall back to Store0 with one error. An absent key also gives
  // Store0 but is no error.
  for (const Case& c : {Case{std::nullopt, "scenes/Store0", false}, Case{1, "scenes/Store1", false},
                        Case{2, "scenes/Store0", true}, Case{-1, "scenes/Store0", true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    Restart();
    // Each case starts from an empty store, so the case without an index reads an absent key
    // whatever its place in the list.
    Store().DeleteAll();
    if (c.stored) Store().SetInt(Constants::SceneBeforeExitGame, *c.stored);

    ASSERT_TRUE(OpenScene("scenes/Loading"));
    StepFrames(2);

    EXPECT_EQ(runtime->Scenes().ActiveScene().Path(), c.opened);
    const auto errors = Messages(engine::LogLevel::Error);
    if (c.error) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_THAT(errors[0], ::testing::HasSubstr("index " + std::to_string(*c.stored)));
    } else {
      EXPECT_THAT(errors, ::testing::IsEmpty());
    }
  }
}

TEST_F(LoadingGameTest, ARecordNamingAMissingAssetIsRefusedWhole) {
  // Replaces the list written by the constructor. Its first entry still resolves, so the refusal
  // shows that one bad path fails the whole record.
  Write("records/SceneList.json", R"({"assets": [{"id": 1, "path": "records/Scenes/Store0"},
                                                 {"id": 2, "path": "records/Scenes/Gone"}],
                                      "sceneLevel": [{"ref": 1}, {"ref": 2}]})");
  EXPECT_FALSE(OpenScene("scenes/Loading"));
  const auto errors = Messages(engine::LogLevel::Error);
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], ::testing::HasSubstr("records/SceneList.json"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("records/Scenes/Gone"));
}

TEST_F(LoadingGameTest, OneShotFlags) {
  int runs = 0;
  const auto count = [&] { ++runs; };

  EXPECT_TRUE(GameUtil::CheckValue("FirstOpen", 0));  // absent reads as 0

  GameUtil::CheckAndExecute("FirstOpen", 0, count);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Store().GetInt("FirstOpen"), 1);
  GameUtil::CheckAndExecute("FirstOpen", 0, count);
  EXPECT_EQ(runs, 1);

  // The flag holds 1 after the first run, so expecting 1 matches again: the action runs and the
  // flag goes back to 0, stored as a value rather than by removing the key.
  GameUtil::CheckAndExecute("FirstOpen", 1, count);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Store().GetInt("FirstOpen"), 0);
  EXPECT_TRUE(Store().HasKey("FirstOpen"));

  GameUtil::CheckAndExecute("showRateUs", 0, nullptr);  // no action: the flag still flips
  EXPECT_EQ(Store().GetInt("showRateUs"), 1);
}

}  // namespace
}  // namespace Kestrolane
