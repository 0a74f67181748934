#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using store::app::RunHeadless;
using store::app::RunOptions;
using store::app::RunResult;

// Long enough for the first sale's bills to be collected on seed 0.
constexpr double kTutorialMinutes = 4.0;

// The tutorial's lines of a traced run: "tutorial t=<seconds> <what> <shown>".
struct Trace {
  std::string text;
  std::vector<std::string> lines;

  // The time of the first line that holds `part`, if any.
  std::optional<double> TimeOf(const std::string& part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return std::stod(line.substr(line.find("t=") + 2));
    }
    return std::nullopt;
  }
  int Count(const std::string& part) const {
    int count = 0;
    for (const std::string& line : lines) count += line.find(part) != std::string::npos;
    return count;
  }
  // The flags written, in order.
  std::vector<std::string> Flags() const {
    std::vector<std::string> flags;
    for (const std::string& line : lines) {
      const size_t at = line.find(" flag ");
      if (at != std::string::npos) flags.push_back(line.substr(at + 6));
    }
    return flags;
  }
};

class TutorialTraceTest : public ::testing::Test {
 protected:
  TutorialTraceTest() { std::filesystem::create_directories(root / "data"); }

  RunOptions Options(double minutes) const {
    RunOptions options;
    options.contentPath = content;
    options.dataPath = root / "data";
    options.minutes = minutes;
    options.traceTutorial = true;
    options.echoLog = false;
    return options;
  }
  Trace Run(const RunOptions& options) {
    std::ostringstream out;
    const RunResult result = RunHeadless(options, out);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    Trace trace;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("tutorial ", 0) != 0) continue;
      trace.lines.push_back(line);
      trace.text += line + "\n";
    }
    return trace;
  }

  engine::testing::TemporaryFolder folder{"tutorial-trace-test"};
  const std::filesystem::path root = folder.Path();
  std::filesystem::path content = STORE_CONTENT_DIR;
};

TEST_F(TutorialTraceTest, TheFirstStoresTutorialOnSeedZeroIsItsGoldenTrace) {
  const Trace trace = Run(Options(kTutorialMinutes));
  const std::filesystem::path golden =
      std::filesystem::path(STORE_TESTS_DIR) / "app/golden/tutorial-seed0.txt";
  // STORE_UPDATE_GOLDEN=1 writes the trace as the new golden file.
  if (const char* update = std::getenv("STORE_UPDATE_GOLDEN");
      update != nullptr && std::string(update) == "1")
    std::ofstream(golden, std::ios::binary | std::ios::trunc) << trace.text;
  std::ifstream file(golden, std::ios::binary);
  ASSERT_TRUE(file) << golden;
  std::ostringstream expected;
  expected << file.rdbuf();
  EXPECT_EQ(trace.text, expected.str());

  // What the golden file must hold, whatever it is regenerated from.
  std::map<std::string, int> writes;
  for (const std::string& flag : trace.Flags()) ++writes[flag];
  for (const auto& [flag, count] : writes) EXPECT_EQ(count, 1) << flag;
  const char* order[] = {"flag TakeMoneyFreeFirst0=1", "flag TakeGoodFirst0=1", "flag FillGoodFirst0=1",
                         "flag SellGoodFirst=1", "flag SellGoodDone=1"};
  double last = 0.0;
  for (const char* step : order) {
    const std::optional<double> at = trace.TimeOf(step);
    ASSERT_TRUE(at) << step << "\n" << trace.text;
    EXPECT_GT(*at, last) << step;
    last = *at;
  }
  // Input is locked only by the camera visits: from a visit's start until 2.8 s after the last
  // visit that began while it was locked.
  double visitAt = -1.0;
  bool locked = false;
  for (const std::string& line : trace.lines) {
    const double at = std::stod(line.substr(line.find("t=") + 2));
    if (line.find(" camera ") != std::string::npos && line.find(" size ") != std::string::npos) visitAt = at;
    if (line.find(" input_enable off") != std::string::npos) {
      EXPECT_EQ(at, visitAt) << line;
      locked = true;
    }
    if (line.find(" input_enable on") != std::string::npos) {
      EXPECT_LE(at - visitAt, 2.8 + 0.02) << line;
      locked = false;
    }
  }
  EXPECT_FALSE(locked) << "input is on at the end\n" << trace.text;
  EXPECT_EQ(trace.Count("size 7.5"), 1) << "the shelf's generator is introduced once\n" << trace.text;
}

TEST_F(TutorialTraceTest, ASecondRunOnTheSameDataReplaysNothingOfTheFirst) {
  const Trace first = Run(Options(kTutorialMinutes));
  ASSERT_TRUE(first.TimeOf("flag SellGoodDone=1")) << first.text;
  // The store goes on where the first run stopped: the only tutorial news is a flag of a later step
  // (the first hire), never a hint, arrow, camera or flag the first run showed.
  const Trace second = Run(Options(1));
  for (const std::string& line : second.lines) {
    const size_t flag = line.find(" flag ");
    ASSERT_NE(flag, std::string::npos) << line;
    const std::string key = line.substr(flag, line.find('=', flag) - flag + 1);
    EXPECT_EQ(first.text.find(key), std::string::npos) << line << "\nfirst run:\n" << first.text;
  }
}

// A crash between two steps loses what was not yet written; the next run resumes at the first
// step without its flag, raises no step twice, and a zone bought before the crash does not
// announce its purchase again (no second introduction of the shelf's generator).
TEST_F(TutorialTraceTest, ACrashBetweenStepsResumesAtTheNextUnflaggedStep) {
  const Trace whole = Run(Options(kTutorialMinutes));
  struct Window {
    const char* after;
    const char* before;
    const char* raisedAgain;  // shown again shortly after the new start
  };
  const Window windows[] = {
      {"flag TakeGoodFirst0=1", "flag FillGoodFirst0=1", nullptr},
      {"flag SellGoodFirst=1", "flag SellGoodDone=1", "text \"Serve the customer at the cash desk!\""}};
  for (const Window& window : windows) {
    SCOPED_TRACE(window.after);
    std::filesystem::remove_all(root / "data");
    std::filesystem::create_directories(root / "data");
    const std::optional<double> from = whole.TimeOf(window.after), to = whole.TimeOf(window.before);
    ASSERT_TRUE(from && to) << whole.text;
    RunOptions crash = Options(kTutorialMinutes);
    // Past the first flag's write (a frame's changes land at its end), before the second's.
    crash.crashAfter = (*from + std::min(3.0, (*to - *from) / 2)) / 60.0;
    const Trace before = Run(crash);
    ASSERT_TRUE(before.TimeOf(window.after)) << before.text;
    ASSERT_FALSE(before.TimeOf(window.before)) << before.text;

    const Trace after = Run(Options(kTutorialMinutes));
    for (const std::string& flag : before.Flags())
      EXPECT_EQ(after.Count("flag " + flag), 0) << flag << " is written again\n" << after.text;
    EXPECT_TRUE(after.TimeOf(window.before)) << after.text;
    if (before.TimeOf("flag AlreadyHaveShelfFirst0=1")) {
      EXPECT_EQ(after.Count("size 7.5"), 0) << after.text;
    }
    if (window.raisedAgain != nullptr) {
      const std::optional<double> raised = after.TimeOf(window.raisedAgain);
      ASSERT_TRUE(raised) << after.text;
      EXPECT_LT(*raised, *after.TimeOf(window.before)) << after.text;
    }
  }
}

// The per-store steps run again in another store under its own keys; the desk's hint belongs to
// the whole game and is not shown again.
TEST_F(TutorialTraceTest, TheSameStoreAsStoreOneRunsItsOwnStepsAndNoSellHint) {
  ASSERT_TRUE(Run(Options(kTutorialMinutes)).TimeOf("flag SellGoodDone=1"));
  const std::filesystem::path copy = root / "content";
  std::filesystem::copy(STORE_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
  // The scene as store 1, and the store records with an entry for store 1 copied from store 0's.
  const auto edit = [&copy](const char* file, const std::function<void(nlohmann::ordered_json&)>& change) {
    const std::filesystem::path path = copy / file;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(path));
    change(json);
    std::ofstream(path, std::ios::trunc) << json.dump(1);
  };
  const auto secondOf = [](nlohmann::ordered_json& list, const char* key) {
    nlohmann::ordered_json entry = list.at(0);
    entry[key] = 1;
    list.push_back(entry);
  };
  // Zone ids are unique across stores: store 1's zones get ids of their own.
  const std::function<void(nlohmann::ordered_json&)> asStoreOne = [&](nlohmann::ordered_json& object) {
    if (object.contains("components")) {
      for (nlohmann::ordered_json& component : object["components"]) {
        const std::string type = component["type"];
        if (type == "SaveSystem") component["fields"]["LevelGame"] = 1;
        if (type == "Game") component["fields"]["sceneId"] = 1;
        if (type == "ZonePurchase")
          component["fields"]["_id"] = component["fields"]["_id"].get<int32_t>() + 100;
      }
    }
    if (object.contains("children")) {
      for (nlohmann::ordered_json& child : object["children"]) asStoreOne(child);
    }
  };
  edit("scenes/Store0.scene.json", [&](nlohmann::ordered_json& scene) {
    for (nlohmann::ordered_json& object : scene["objects"]) asStoreOne(object);
  });
  edit("records/Store/SetupStartGameConfig.json",
       [&](nlohmann::ordered_json& record) { secondOf(record["DataLevels"], "level"); });
  edit("records/Store/StarLevelConfig.json",
       [&](nlohmann::ordered_json& record) { secondOf(record["StarLevels"], "Level"); });
  edit("records/Store/OfflineRewardConfig.json", [&](nlohmann::ordered_json& record) {
    secondOf(record["Stores"], "id");
    record["Version"] = 2;  // a saved offline record takes the stores of a newer version
  });
  content = copy;

  const Trace store1 = Run(Options(kTutorialMinutes));
  for (const char* flag : {"flag TakeMoneyFreeFirst1=1", "flag AlreadyHaveShelfFirst1=1",
                           "flag TakeGoodFirst1=1", "flag FillGoodFirst1=1"})
    EXPECT_EQ(store1.Count(flag), 1) << flag << "\n" << store1.text;
  EXPECT_EQ(store1.Count("0=1"), 0) << "no flag of store 0\n" << store1.text;
  EXPECT_EQ(store1.Count("SellGood"), 0) << store1.text;
  EXPECT_EQ(store1.Count("Serve the customer"), 0) << store1.text;
}

}  // namespace
