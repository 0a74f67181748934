/*
 * Plays the kit's scenes SimpleGame and Preview through the headless runner and judges them by
 * exit code, printed text, saved records and a snapshot image. The fixture builds options that
 * point at the test's own copy of the content, which lets one test break a scene file. Run keeps
 * the printed text in a member that Lines and the text checks read, so every run replaces the text
 * of the one before.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/StoreSnapshot.h"
#include "engine/core/Runtime.h"
#include "sdk/capture/PngCodec.h"
#include "tests/app/ContentPlayTest.h"

namespace {

using store::app::RunOptions;
using store::app::RunResult;

// The kit's scenes played from a copy of the shipped content, with a save folder of the test's own.
class KitPlayTest : public store::app::testing::ContentPlayTest {
 protected:
  // Hides the base overload, hence the qualified call. The data path stays unset, so a test that
  // needs saves to last from run to run sets it itself.
  RunOptions Options(const std::string& scene, double minutes) const {
    RunOptions options = ContentPlayTest::Options(minutes);
    options.scene = scene;
    return options;
  }
  // The save record's zone records of the kit's ids, from the save folder.
  int KitRecords() const {
    engine::RuntimeOptions options;
    options.dataPath = root / "data";
    engine::Runtime runtime(options);
    // The last argument turns parse exceptions off: text that is not JSON gives a discarded value,
    // which is not an object, and the count stays 0.
    const auto record = nlohmann::json::parse(runtime.Preferences().GetString("data_key"), nullptr, false);
    int count = 0;
    if (record.is_object() && record.contains("UnlockableItemsData")) {
      // Ids from 9001 up count as the kit's, so saved zones 9001 to 9004 give 4.
      for (const auto& zone : record["UnlockableItemsData"]) count += zone["Id"].get<int>() >= 9001 ? 1 : 0;
    }
    return count;
  }
};

TEST_F(KitPlayTest, TheGardenPlaysALinePerMinuteTheSameForTheSameArgumentsAndSellsFruit) {
  const RunOptions options = Options("SimpleGame", 2);
  const RunResult first = Run(options);
  ASSERT_EQ(first.exitCode, 0) << first.error << "\n" << text;
  // Copied because the next Run overwrites text.
  const std::string firstText = text;
  const std::vector<std::string> lines = Lines();
  // One line for each of the two minutes, then four closing lines.
  ASSERT_EQ(lines.size(), 2u + 4u) << text;
  EXPECT_TRUE(lines[0].starts_with("t=01:00 picked=")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("t=02:00 picked=")) << lines[1];
  EXPECT_GT(first.sold, 0) << text;
  EXPECT_NE(text.find("trees: 9001:unlocked 9002:unlocked 9003:unlocked 9004:locked"), std::string::npos)
      << text;
  EXPECT_NE(text.find("errors=0"), std::string::npos) << text;

  // The same options must print the same text to the last character, so a result that depended on
  // real time or an unseeded random source could fail here.
  EXPECT_EQ(Run(options).exitCode, 0);
  EXPECT_EQ(text, firstText);

  RunOptions floor = Options("SimpleGame", 1);
  floor.expectSold = 100000;
  const RunResult unmet = Run(floor);
  EXPECT_NE(unmet.exitCode, 0);
  EXPECT_NE(unmet.error.find("sold"), std::string::npos) << unmet.error;
}

TEST_F(KitPlayTest, ASecondRunOnTheSameDataAppendsNoKitRecordAndTheLockedTreeStaysLocked) {
  RunOptions options = Options("SimpleGame", 0.5);
  // Both runs share this save folder, so the second starts from the records of the first. Four
  // records after each run show that zones were reused and not appended.
  options.dataPath = root / "data";
  ASSERT_EQ(Run(options).exitCode, 0) << text;
  EXPECT_EQ(KitRecords(), 4);
  ASSERT_EQ(Run(options).exitCode, 0) << text;
  EXPECT_EQ(KitRecords(), 4);
  EXPECT_NE(text.find("9004:locked"), std::string::npos) << text;
}

TEST_F(KitPlayTest, ThePreviewWalksOverItsPadsAndRunsClean) {
  const RunResult result = Run(Options("Preview", 1));
  ASSERT_EQ(result.exitCode, 0) << result.error << "\n" << text;
  EXPECT_TRUE(Lines()[0].starts_with("t=01:00 adds=")) << text;
  // Searches the whole output, so a zero count in a later line fails as well.
  EXPECT_EQ(text.find("adds=0"), std::string::npos) << text;
}

TEST_F(KitPlayTest, AnUnknownSceneOrAFieldTypoInAKitSceneIsRefused) {
  std::string error;
  EXPECT_FALSE(store::app::ParseArguments({"--scene", "Orchard"}, error));
  EXPECT_NE(error.find("SimpleGame, Preview"), std::string::npos) << error;

  const std::filesystem::path scene = root / "content" / "scenes" / "kit" / "SimpleGame.scene.json";
  std::ifstream in(scene);
  std::stringstream content;
  content << in.rdbuf();
  std::string edited = content.str();
  // With its quotes the name is 10 characters long, the length replaced below. Only the first
  // occurrence changes, and the error is expected to place it in AppleTree_1.
  const size_t at = edited.find("\"GrowTime\"");
  ASSERT_NE(at, std::string::npos);
  edited.replace(at, 10, "\"GrowTme\"");
  // Closed before the same file is opened for writing. The text is already in memory, so
  // truncating the file loses nothing.
  in.close();
  std::ofstream(scene, std::ios::trunc) << edited;
  const RunResult result = Run(Options("SimpleGame", 0.5));
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.error.find("scenes/kit/SimpleGame.scene.json"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("'AppleTree_1'"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("GrowTme"), std::string::npos) << result.error;
}

TEST_F(KitPlayTest, TheSnapshotShowsTheTreesTheMarketAndTheFigure) {
  RunOptions options = Options("SimpleGame", 0.2);
  options.snapshot = root / "garden.png";
  ASSERT_EQ(Run(options).exitCode, 0) << text;
  std::ifstream file(*options.snapshot, std::ios::binary);
  // The extra brackets round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const auto image = sdk::PngCodec::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                           sdk::PixelFormat::Rgb24, error);
  ASSERT_TRUE(image) << error;
  // Counts exact matches over three bytes per pixel, so a blended or shaded pixel is not counted.
  auto count = [&](sdk::Rgb colour) {
    int n = 0;
    for (size_t i = 0; i < image->Pixels.size(); i += 3)
      n += sdk::Rgb{image->Pixels[i], image->Pixels[i + 1], image->Pixels[i + 2]} == colour ? 1 : 0;
    return n;
  };
  namespace colours = store::app::colours;
  EXPECT_GT(count(colours::kPlayer), 10) << "the figure";
  // The floor is 72 pixels. The unlocked trees below need more than 180 between them, the same 60
  // per tree as the locked one.
  EXPECT_GT(count(colours::kMoney), 4 * 3 * 6) << "the outline of the market's 3 × 3 pad";
  EXPECT_GT(count(sdk::Rgb{51, 179, 64}), 3 * 60) << "three unlocked trees";
  EXPECT_GT(count(sdk::Rgb{115, 115, 115}), 60) << "the locked tree";
}

}  // namespace
