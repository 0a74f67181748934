#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/StoreSnapshot.h"
#include "sdk/capture/PngCodec.h"
#include "tests/app/ContentPlayTest.h"

namespace {

using store::app::RunOptions;
using store::app::RunResult;

// A copy of the shipped content of its own per test, which a test may edit.
class StorePlayTest : public store::app::testing::ContentPlayTest {
 protected:
  // Replaces the first `from` in a content file by `to`, or every one with `all`.
  void Edit(const std::string& file, const std::string& from, const std::string& to, bool all = false) const {
    const std::filesystem::path path = root / "content" / file;
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    std::string edited = content.str();
    size_t at = edited.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    do {
      edited.replace(at, from.size(), to);
      at = all ? edited.find(from, at + to.size()) : std::string::npos;
    } while (at != std::string::npos);
    std::ofstream(path, std::ios::trunc) << edited;
  }
};

TEST_F(StorePlayTest, ARunPrintsALinePerMinuteAndASummaryTheSameForTheSameArguments) {
  RunOptions options = Options(2);
  const RunResult first = Run(options);
  ASSERT_EQ(first.exitCode, 0) << first.error << "\n" << text;
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0].rfind("t=01:00 money=", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("t=02:00 money=", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("summary: frames=10800 ", 0), 0u) << lines[2];
  EXPECT_EQ(first.frames, 2 * 60 * 90);
  EXPECT_EQ(first.sceneIndex, 2) << "the loading scene opened the first store";
  EXPECT_NE(text.find("zones: 1:open 2:open"), std::string::npos) << "the free pile buys the first pad\n"
                                                                  << text;
  EXPECT_NE(text.find("\nquests: "), std::string::npos) << text;
  EXPECT_NE(text.find("\npickups (placed/taken): money=0/0 speed=0/0 cleaner=0/0\n"), std::string::npos)
      << "no pickups before the late zones\n"
      << text;

  const std::string once = text;
  Run(options);
  EXPECT_EQ(text, once);
}

TEST_F(StorePlayTest, TheAutopilotCollectsTheFreePileWhateverTheCameraYaw) {
  // The stick is camera-relative: a turned camera must still bring the player onto the pile.
  for (const char* yaw : {"0", "90", "-135"}) {
    SCOPED_TRACE(yaw);
    std::filesystem::remove_all(root / "content");
    std::filesystem::copy(STORE_CONTENT_DIR, root / "content", std::filesystem::copy_options::recursive);
    // The main camera and the virtual cameras its brain shows turn alike.
    Edit("scenes/Store0.scene.json", "\"rotation\": [45, 0, 0]",
         std::string("\"rotation\": [45, ") + yaw + ", 0]", true);
    // A quarter minute: the pile is collected, and no desk sale has added to it yet.
    const RunResult result = Run(Options(0.25));
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_NE(text.find("earned=60 "), std::string::npos) << text;
  }
}

TEST_F(StorePlayTest, TheAutopilotKeepsCollectingTheDeskPileSoSalesBuyEveryZone) {
  // A collection starts only on entering the money area, and a pad takes money only from the
  // moment of entering: bills landing while the player stands there wait until it steps off and
  // back on, and a pad entered with too little money waits for ever. Without those rules the store
  // stops after its first sale, or at the first pad dearer than the wallet.
  const RunResult result = Run(Options(10));
  ASSERT_EQ(result.exitCode, 0) << result.error << "\n" << text;
  EXPECT_EQ(result.openZones, 9) << text;
  EXPECT_GE(result.served, 50) << text;
  // The upgrade and staff rooms' zones switch on money and speed pickups; nobody takes them here
  // (their offer panels are not in the store), so each runs out.
  const size_t line = text.find("\npickups (placed/taken): ");
  ASSERT_NE(line, std::string::npos) << text;
  int money[2] = {}, speed[2] = {}, cleaner[2] = {};
  ASSERT_EQ(
      std::sscanf(text.c_str() + line, "\npickups (placed/taken): money=%d/%d speed=%d/%d cleaner=%d/%d",
                  &money[0], &money[1], &speed[0], &speed[1], &cleaner[0], &cleaner[1]),
      6)
      << text;
  EXPECT_GT(money[0], 0) << text;
  EXPECT_EQ(money[1], 0) << text;
  EXPECT_GT(speed[0], 0) << text;
  EXPECT_EQ(speed[1], 0) << text;
  EXPECT_EQ(cleaner[0], 0) << "no cleaner pickups without a cleaner\n" << text;
}

TEST_F(StorePlayTest, WithEveryZoneOpenTheTableBoothBinAndCartStandAllSeeWork) {
  // The stations beside the shelves open last; here they are open from the start. Cups reach the
  // drink machine, whose customers eat at the table; new customers rest in the booth; both leave
  // garbage that the autopilot carries to the bin, and it brings the carts customers drop back.
  Edit("scenes/Store0.scene.json", "\"_isUnlockedByDefault\": false", "\"_isUnlockedByDefault\": true", true);
  const RunResult result = Run(Options(4));
  ASSERT_EQ(result.exitCode, 0) << result.error << "\n" << text;
  const size_t line = text.find("\nstations: ");
  ASSERT_NE(line, std::string::npos) << text;
  int meals = 0, stays = 0, binned = 0, carts = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + line, "\nstations: meals=%d stays=%d binned=%d carts=%d", &meals,
                        &stays, &binned, &carts),
            4)
      << text;
  EXPECT_GT(meals, 0) << text;
  EXPECT_GT(stays, 0) << text;
  EXPECT_GT(binned, 0) << text;
  EXPECT_GT(carts, 0) << text;
}

TEST_F(StorePlayTest, ASecondRunOnTheSameDataReopensTheStoreWhereTheFirstEnded) {
  RunOptions options = Options(1);
  options.dataPath = root / "data";
  const RunResult first = Run(options);
  ASSERT_EQ(first.exitCode, 0) << text;
  ASSERT_GE(first.openZones, 2) << "the free pile buys the first pad\n" << text;

  const RunResult second = Run(options);
  ASSERT_EQ(second.exitCode, 0) << second.error;
  // The store keeps selling, so the second run's money moves on from the first's end.
  EXPECT_EQ(Lines()[0].rfind("t=01:00 money=", 0), 0u) << text;
  EXPECT_GE(second.openZones, first.openZones) << text;
  EXPECT_EQ(text.find("earned=60 "), std::string::npos) << "the free pile pays once\n" << text;
}

TEST_F(StorePlayTest, ACrashKeepsWhatWasSavedAndLosesNoPaidZone) {
  RunOptions crash = Options(5);
  crash.dataPath = root / "data";
  crash.crashAfter = 0.5;
  const RunResult crashed = Run(crash);
  EXPECT_EQ(crashed.exitCode, 0) << crashed.error;
  EXPECT_EQ(crashed.frames, 30 * 90) << "stopped at the crash";

  RunOptions after = Options(0.1);
  after.dataPath = root / "data";
  after.autopilot = false;
  const RunResult reopened = Run(after);
  ASSERT_EQ(reopened.exitCode, 0) << reopened.error;
  EXPECT_EQ(reopened.money, crashed.money) << "the wallet is written as it changes\n" << text;
  EXPECT_EQ(reopened.openZones, crashed.openZones) << "no zone paid and locked, none open and unpaid\n"
                                                   << text;
}

TEST_F(StorePlayTest, AFieldTypoOrALoggedErrorFailsTheRunNamingTheCause) {
  Edit("scenes/Store0.scene.json", "\"_maxClients\"", "\"_maxClient\"");
  RunResult result = Run(Options(0.2));
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.error.find("scenes/Store0.scene.json"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("'ClientSpawner'"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("_maxClient"), std::string::npos) << result.error;

  std::filesystem::remove_all(root / "content");
  std::filesystem::copy(STORE_CONTENT_DIR, root / "content", std::filesystem::copy_options::recursive);
  Edit("records/ListSceneLevelConfig.json", "\"sceneLevel\": [{\"ref\": 1}]", "\"sceneLevel\": []");
  result = Run(Options(0.2));
  EXPECT_NE(result.exitCode, 0);
  EXPECT_NE(result.error.find("LoadingGame"), std::string::npos) << result.error;
}

TEST_F(StorePlayTest, UnmetFloorsFailTheRun) {
  RunOptions options = Options(0.5);
  options.expectZones = 1;
  options.expectServed = 0;
  EXPECT_EQ(Run(options).exitCode, 0);
  options.expectZones = 99;
  const RunResult zones = Run(options);
  EXPECT_NE(zones.exitCode, 0);
  EXPECT_NE(zones.error.find("zones"), std::string::npos) << zones.error;
  options.expectZones.reset();
  options.expectServed = 1000;
  EXPECT_NE(Run(options).exitCode, 0);
}

TEST_F(StorePlayTest, TheSnapshotShowsTheFloorThePlayerAndNoLockedStation) {
  RunOptions options = Options(0.5);
  options.snapshot = root / "pictures" / "store.png";
  ASSERT_EQ(Run(options).exitCode, 0) << text;
  std::ifstream file(*options.snapshot, std::ios::binary);
  ASSERT_TRUE(file);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string error;
  const auto image = sdk::PngCodec::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                           sdk::PixelFormat::Rgb24, error);
  ASSERT_TRUE(image) << error;
  // The floor of 24 × 26 units and a unit of margin at 8 pixels a unit.
  EXPECT_EQ(image->Width, 26 * 8);
  EXPECT_EQ(image->Height, 28 * 8);
  auto count = [&](sdk::Rgb colour) {
    int n = 0;
    for (size_t i = 0; i < image->Pixels.size(); i += 3) {
      n += sdk::Rgb{image->Pixels[i], image->Pixels[i + 1], image->Pixels[i + 2]} == colour ? 1 : 0;
    }
    return n;
  };
  namespace colours = store::app::colours;
  EXPECT_GT(count(colours::kFloor), 24 * 26 * 60) << "the floor";
  EXPECT_GT(count(colours::kPlayer), 10) << "the player";
  // Pixels of `colour` within a unit of the floor point (x, z); the picture starts a unit beyond the
  // floor's corner (-12, 12).
  auto near = [&](float x, float z, sdk::Rgb colour) {
    int n = 0;
    for (int row = static_cast<int>((12 - z) * 8); row < static_cast<int>((14 - z) * 8); ++row) {
      for (int column = static_cast<int>((x + 12) * 8); column < static_cast<int>((x + 14) * 8); ++column) {
        const uint8_t* p = &image->Pixels[(static_cast<size_t>(row) * image->Width + column) * 3];
        n += sdk::Rgb{p[0], p[1], p[2]} == colour ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(near(-2, 7, colours::kShelf), 0) << "the bought shelf";
  EXPECT_GT(near(-8, 7, colours::kGenerator), 0) << "the bought generator";
  EXPECT_EQ(near(-2, 0, colours::kShelf), 0) << "the locked shelf is not drawn";
  EXPECT_EQ(near(-8, 0, colours::kGenerator), 0) << "the locked generator is not drawn";
  EXPECT_EQ(near(3, -7, colours::kMoney), 0) << "the free pile is gone once collected";
  EXPECT_GT(count(colours::kMoney), 0) << "the open desk's money area";
}

}  // namespace
