/*
 * Checks the wall clock that runs on one save folder share. Stop writes the second at which a run
 * ended, and Start answers that second plus the minutes away, or counts from the virtual epoch
 * when there is no runner file. Some tests call RunnerClock directly, while others go through
 * RunHeadless and read its exit code, its text and the file it leaves. The fixture's folder is
 * emptied before and after each test.
 */
#include "app/RunnerClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/core/Runtime.h"

namespace {

using store::app::ParseArguments;
using store::app::RunHeadless;
using store::app::RunnerClock;
using store::app::RunOptions;
using store::app::RunResult;

// The base for the expected times below, which are offsets from it in seconds.
constexpr int64_t kEpoch = engine::RuntimeOptions::kVirtualEpochUtcSeconds;

class RunnerClockTest : public ::testing::Test {
 protected:
  RunnerClockTest() {
    // A test process that was killed never reached the destructor, so leftovers are cleared here
    // too.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~RunnerClockTest() override { std::filesystem::remove_all(root); }

  std::filesystem::path File() const { return root / RunnerClock::kFileName; }
  // Reads the stored second by starting a clock with no time away. A missing file would give
  // kEpoch, and a failed read gives -1 besides failing the test.
  int64_t Stopped() const {
    std::string error;
    const std::optional<int64_t> start = RunnerClock::Start(root, 0, error);
    EXPECT_TRUE(start) << error;
    return start.value_or(-1);
  }
  RunResult Run(double minutes, double away) {
    RunOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.dataPath = root;
    options.minutes = minutes;
    options.away = away;
    options.echoLog = false;
    std::ostringstream out;
    RunResult result = RunHeadless(options, out);
    text = out.str();
    return result;
  }

  // The test's name is part of the path, so tests run side by side in separate processes do not
  // delete each other's files.
  std::filesystem::path root = std::filesystem::temp_directory_path() /
                               ("store-runner-clock-test-" +
                                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::string text;
};

TEST_F(RunnerClockTest, TheClockStartsWhereTheLastRunStoppedItPlusTheTimeAway) {
  std::string error;
  struct Case {
    std::optional<int64_t> stopped;  // none: no runner file
    double awayMinutes;
    int64_t start;
  };
  // Minutes away become whole seconds: 60 adds 3600 and 1.5 adds 90, so 500 becomes 590. The 0.01
  // of the last case is 0.6 seconds, which is dropped.
  for (const Case& c : std::vector<Case>{{std::nullopt, 0, kEpoch},
                                         {std::nullopt, 60, kEpoch + 3600},
                                         {kEpoch + 500, 0, kEpoch + 500},
                                         {kEpoch + 500, 1.5, kEpoch + 590},
                                         {kEpoch + 500, 0.01, kEpoch + 500}}) {
    SCOPED_TRACE(c.awayMinutes);
    // Start's answer depends on whether the file exists, so the one from the previous case must
    // go.
    std::filesystem::remove(File());
    if (c.stopped) {
      ASSERT_TRUE(RunnerClock::Stop(root, *c.stopped, error)) << error;
    }
    EXPECT_EQ(RunnerClock::Start(root, c.awayMinutes, error), c.start) << error;
  }
  // An empty folder path counts as a folder without a runner file.
  EXPECT_EQ(RunnerClock::Start({}, 60, error), kEpoch + 3600) << "a fresh folder of its own";
}

TEST_F(RunnerClockTest, AnUnreadableRunnerFileIsReportedAndMovedAside) {
  // An empty file, a word where the number belongs, an array in place of the object, and an object
  // with no closing bracket.
  for (const char* bad : {"", "{\"wallClockUtcSeconds\": \"soon\"}", "[1]", "{\"wallClockUtcSeconds\": 1"}) {
    SCOPED_TRACE(bad);
    std::ofstream(File(), std::ios::trunc) << bad;
    std::string error;
    EXPECT_FALSE(RunnerClock::Start(root, 0, error));
    EXPECT_NE(error.find(File().string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(File()));
    std::filesystem::path aside = File();
    aside += ".bad";
    std::ifstream kept(aside);
    std::stringstream content;
    content << kept.rdbuf();
    // The file set aside must hold the bad text unchanged, so nothing of it is lost.
    EXPECT_EQ(content.str(), bad);
    // Removed so that the next round cannot pass on the copy kept by this one.
    std::filesystem::remove(aside);
  }
  // Well-formed JSON that lacks the clock's key is refused too, this time seen through a whole
  // run.
  std::ofstream(File(), std::ios::trunc) << "{}";
  const RunResult refused = Run(0.01, 0);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.error.find("runner file"), std::string::npos) << refused.error;
}

TEST_F(RunnerClockTest, RunsOnOneFolderContinueTheClockAndTheSecondOffersTheIncomeOfTheHourAway) {
  const RunResult first = Run(0.05, 0);  // 3 s
  ASSERT_EQ(first.exitCode, 0) << first.error << "\n" << text;
  EXPECT_EQ(Stopped(), kEpoch + 3);
  // The line breaks at both ends make the match cover a whole line and not a part of one.
  EXPECT_NE(text.find("\nstores: 0:open LV.1 income=0 1:locked LV.1 income=0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\noffer at start: store=0 income=0\n"), std::string::npos) << text;

  const RunResult second = Run(0.05, 60);
  ASSERT_EQ(second.exitCode, 0) << second.error << "\n" << text;
  // 3 seconds played, 3600 away and 3 played again, so 3606 after the epoch. The hour away earns
  // 60 times 2, which is 120 and still below the limit of 200.
  EXPECT_EQ(Stopped(), kEpoch + 3 + 3600 + 3);
  // Store 0 earns 2 a minute up to 200.
  EXPECT_NE(text.find("\noffer at start: store=0 income=120\n"), std::string::npos) << text;
}

TEST_F(RunnerClockTest, TheAwayAndStoreOptionsAreReadAndTheStoreFloorHolds) {
  std::string error;
  const auto options = ParseArguments({"--away", "60", "--expect-stores", "2"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_DOUBLE_EQ(options->away, 60);
  EXPECT_EQ(options->expectStores, 2);
  EXPECT_DOUBLE_EQ(ParseArguments({}, error)->away, 0);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--away", "-5"}, {"--away", "later"}, {"--expect-stores", "two"}}) {
    error.clear();
    EXPECT_FALSE(ParseArguments(bad, error));
    EXPECT_FALSE(error.empty());
  }

  RunOptions run;
  run.contentPath = STORE_CONTENT_DIR;
  run.minutes = 0.01;
  run.echoLog = false;
  run.expectStores = 2;
  std::ostringstream out;
  const RunResult result = RunHeadless(run, out);
  EXPECT_EQ(result.exitCode, 1);
  // The result still carries the count that was reached, 1 against the floor of 2, although the
  // run ends with exit code 1.
  EXPECT_EQ(result.stores, 1);
  EXPECT_NE(result.error.find("stores 1, expected at least 2"), std::string::npos) << result.error;
}

}  // namespace
