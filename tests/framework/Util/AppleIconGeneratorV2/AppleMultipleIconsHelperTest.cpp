/*
 * Builds a small icon folder on disk, points the static AppleMultipleIconsHelper at it and checks
 * which icon sets it lists and what it copies. The root folder belongs to the helper and not to an
 * instance, so the fixture sets it before each test body runs. LoadAssetNames has to come before
 * the checks on the flag and the names, because setting the root does not fill them.
 */
#include "framework/Util/AppleIconGeneratorV2/AppleMultipleIconsHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::AppleIconGeneratorV2::AppleMultipleIconsHelper;

class AppleMultipleIconsHelperTest : public engine::testing::RuntimeTest {
 protected:
  AppleMultipleIconsHelperTest()
      : root(std::filesystem::temp_directory_path() / ("icons-test-" + std::to_string(getpid()))) {
    // The process id keeps parallel runs in separate folders; clearing first removes what an
    // aborted run with the same id left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "icons" / "Gold.appiconset");
    std::filesystem::create_directories(root / "icons" / "Night.appiconset");
    std::ofstream(root / "icons" / "Gold.appiconset" / "Contents.json") << "{}";
    std::ofstream(root / "icons" / "Gold.appiconset" / "icon.png") << "png";
    // The list mixes a CRLF ending, an empty line and a set that has no folder. Only Gold and
    // Night may come out of it, followed by the fixed name AppIcon.
    std::ofstream(root / "icons" / "IconConfig.txt")
        << "Gold.appiconset\r\n\nMissing.appiconset\nNight.appiconset\n";
    AppleMultipleIconsHelper::SetRootFolder(root / "icons");
  }
  ~AppleMultipleIconsHelperTest() override { std::filesystem::remove_all(root); }

  std::filesystem::path root;
};

TEST_F(AppleMultipleIconsHelperTest, ListsTheFoundSetsAndCopiesThem) {
  EXPECT_FALSE(AppleMultipleIconsHelper::UseMultipleIcons());
  AppleMultipleIconsHelper::LoadAssetNames();
  EXPECT_TRUE(AppleMultipleIconsHelper::UseMultipleIcons());
  EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "Gold Night AppIcon");
  EXPECT_EQ(AppleMultipleIconsHelper::SettingsFilePath(), root / "icons" / "IconSettings.json");

  AppleMultipleIconsHelper::CopyAssetsToXCode(root / "export");
  EXPECT_TRUE(std::filesystem::exists(root / "export" / "Gold.appiconset" / "icon.png"));
  EXPECT_TRUE(std::filesystem::exists(root / "export" / "Gold.appiconset" / "Contents.json"));
  // Night has no files, yet its folder must still appear in the export.
  EXPECT_TRUE(std::filesystem::is_directory(root / "export" / "Night.appiconset"));
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(AppleMultipleIconsHelperTest, WithoutAConfigNothingIsFound) {
  // Replaces the root set by the fixture; without a list even AppIcon is left out of the names.
  AppleMultipleIconsHelper::SetRootFolder(root / "nowhere");
  AppleMultipleIconsHelper::LoadAssetNames();
  EXPECT_FALSE(AppleMultipleIconsHelper::UseMultipleIcons());
  EXPECT_EQ(AppleMultipleIconsHelper::AssetNames(), "");
}

}  // namespace
