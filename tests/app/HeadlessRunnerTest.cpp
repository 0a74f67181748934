/*
 * Runs the headless app inside the test process on the shipped content. The tests check that the
 * offline services are called in the boot order, that command-line arguments are read or refused,
 * and that a bad settings overlay ends the run with exit code 1. Save data goes to a temporary
 * folder made by RunnerFolder, and results are read from the returned RunResult and from the event
 * log the run leaves in that folder.
 */
#include "app/HeadlessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace {

using store::app::ParseArguments;
using store::app::RunHeadless;
using store::app::RunOptions;

// A folder of the test's own with an empty save folder "data".
struct RunnerFolder {
  RunnerFolder() { std::filesystem::create_directories(root / "data"); }
  // Must stay declared before root, because members are initialised in declaration order and root
  // refers to this object's path.
  const engine::testing::TemporaryFolder folder{"store-runner"};
  const std::filesystem::path& root = folder.Path();
};

// A file that cannot be opened gives an empty list, so IndexOf then answers -1 and the checks on
// it fail.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// The index of the first line holding `text`, or -1.
int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
  }
  return -1;
}

TEST(HeadlessRunnerTest, TheOfflineAppBootsToSceneOneInTheBootOrder) {
  RunnerFolder folder;
  const std::filesystem::path overlay = folder.root / "BuildSetting.local.json";
  // The temporary stream closes at the end of this statement, so the overlay is completely written
  // before the run reads it.
  std::ofstream(overlay) << R"({"_dev": true, "_code": "store", "_attribution": "runner-token"})";
  RunOptions options;
  options.contentPath = STORE_CONTENT_DIR;
  options.dataPath = folder.root / "data";
  options.settingsOverlay = overlay;
  // Ten seconds, expressed in minutes.
  options.minutes = 10.0 / 60;
  options.echoLog = false;
  std::ostringstream out;
  const store::app::RunResult result = RunHeadless(options, out);
  EXPECT_GE(result.sceneIndex, 1);

  const std::vector<std::string> events = Lines(options.dataPath / "offline_services.log");
  std::vector<int> order;
  for (const char* call :
       {"attribution.Start(", "social.Init(", "ads.Initialize(", "social.SetAdvertiserTrackingEnabled(",
        "liveops.Start(", "liveops.UpdateRemoteConfig(", "appopen.Load(",
        "appanalytics.CheckDependencies("}) {
    // The searched names include the opening bracket, so a longer method name that starts alike
    // does not match. The first occurrence counts when a call is logged more than once.
    order.push_back(IndexOf(events, call));
    EXPECT_GE(order.back(), 0) << call << "\n" << ::testing::PrintToString(events);
  }
  // Strictly rising indexes fix the relative order but still allow other calls in between.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_LT(order[i - 1], order[i]) << i;
  // The overlay's token is a secret: the event log shows none of it.
  for (const std::string& line : events) EXPECT_EQ(line.find("runner-token"), std::string::npos) << line;
}

TEST(HeadlessRunnerTest, ArgumentsAndABadOverlayAreRefused) {
  std::string error;
  const auto options = ParseArguments({"--content", "c", "--data", "d", "--settings", "s.json", "--minutes",
                                       "2.5", "--seed", "7", "--snapshot", "p.png", "--expect-served", "3",
                                       "--expect-zones", "4", "--crash-after", "1.5", "--help"},
                                      error);
  // ASSERT rather than EXPECT, since the lines below dereference the result.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->contentPath, "c");
  EXPECT_EQ(options->dataPath, "d");
  EXPECT_EQ(*options->settingsOverlay, "s.json");
  EXPECT_DOUBLE_EQ(options->minutes, 2.5);
  EXPECT_EQ(options->seed, 7);
  EXPECT_EQ(*options->snapshot, "p.png");
  EXPECT_EQ(*options->expectServed, 3);
  EXPECT_EQ(*options->expectZones, 4);
  EXPECT_DOUBLE_EQ(*options->crashAfter, 1.5);
  EXPECT_TRUE(options->help);
  const auto defaults = ParseArguments({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_DOUBLE_EQ(defaults->minutes, 10);
  EXPECT_EQ(defaults->seed, 0);
  EXPECT_TRUE(defaults->dataPath.empty());
  // The cases are a missing value, a word for a number, a negative length, a fraction and a word
  // for whole numbers, and an unknown option. The first list spells out its type so that the loop
  // can deduce the element type for the rest.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--minutes"},
                                              {"--minutes", "soon"},
                                              {"--minutes", "-1"},
                                              {"--seed", "1.5"},
                                              {"--expect-served", "many"},
                                              {"--speed", "2"}}) {
    // Emptied each round, so a message left by the previous case cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(ParseArguments(bad, error));
    EXPECT_FALSE(error.empty());
  }

  RunnerFolder folder;
  RunOptions run;
  run.contentPath = STORE_CONTENT_DIR;
  run.dataPath = folder.root / "data";
  run.echoLog = false;
  // A tenth of a second; neither run below is expected to get as far as playing.
  run.minutes = 0.1 / 60;
  run.settingsOverlay = std::filesystem::path(STORE_CONTENT_DIR) / "Velmorant" / "BuildSetting.json";
  std::ostringstream out;
  EXPECT_EQ(RunHeadless(run, out).exitCode, 1) << "an overlay under the content folder is refused";
  const std::filesystem::path broken = folder.root / "broken.json";
  // Cut off in the middle of an array, so it is neither complete JSON nor an object.
  std::ofstream(broken) << "[1, 2";
  run.settingsOverlay = broken;
  const store::app::RunResult result = RunHeadless(run, out);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.error.find("not a JSON object"), std::string::npos);
}

}  // namespace
