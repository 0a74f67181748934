/*
 * Checks that the bidding ids are read from a JSON record in the content folder and chosen by the
 * platform the runtime reports. Each test builds a folder, starts a runtime on it and asks
 * BiddingSetting::Instance(), which reads the record once per runtime. The last test uses the same
 * folder helper to check that the Menu component can be created from a template.
 */
#include "framework/Ads/BiddingSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/Instantiate.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "framework/Core/Menu.h"
#include "framework/Util/FrameworkComponents.h"

namespace {

using Velmorant::Ads::BiddingSetting;

// A content folder of the test's own.
struct BiddingContent {
  // Clears what an aborted run may have left behind. The path is ready by now, since member
  // initialisers run before this body.
  BiddingContent() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Velmorant");
  }
  ~BiddingContent() { std::filesystem::remove_all(root); }
  void Write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((root / name).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // runtime reads it.
    std::ofstream(root / name) << text;
  }
  engine::RuntimeOptions Options(std::string platform = engine::Application::kAndroid) const {
    engine::RuntimeOptions options;
    options.contentPath = root;
    options.application.Platform = std::move(platform);
    return options;
  }
  // The process id keeps test processes running side by side apart. Objects within one process
  // share the folder, so only one may live at a time: each constructor and destructor wipes it.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("bidding-setting-" + std::to_string(getpid()));
};

TEST(BiddingSettingTest, IdsComeFromTheRecordForTheRunningPlatform) {
  BiddingContent content;
  content.Write("Velmorant/BiddingSetting.json", R"({
    "_aosPlatformInfo": {"Id": "aos-app", "SlotIds": {"Banner": "aos-b", "Interstitial": "aos-i", "RewardedVideo": "aos-r"}},
    "_iosPlatformInfo": {"Id": "ios-app", "SlotIds": {"Banner": "ios-b"}}})");
  {
    engine::Runtime android(content.Options());
    const BiddingSetting& setting = BiddingSetting::Instance();
    EXPECT_EQ(&BiddingSetting::Instance(), &setting) << "read once";
    EXPECT_EQ(setting.AppId(), "aos-app");
    EXPECT_EQ(setting.BannerSlotId(), "aos-b");
    EXPECT_EQ(setting.InterstitialSlotId(), "aos-i");
    EXPECT_EQ(setting.RewardedVideoSlotId(), "aos-r");
  }
  // Starts after the Android runtime has ended with its block. The same file now yields the other
  // platform's ids, and slots absent from its record come back empty.
  engine::Runtime ios(content.Options("iOS"));
  EXPECT_EQ(BiddingSetting::Instance().AppId(), "ios-app");
  EXPECT_EQ(BiddingSetting::Instance().BannerSlotId(), "ios-b");
  EXPECT_EQ(BiddingSetting::Instance().RewardedVideoSlotId(), "");
}

TEST(BiddingSettingTest, AMissingRecordGivesEmptyIdsAndAnErrorWhileTheShippedOneLoads) {
  for (bool shipped : {false, true}) {
    BiddingContent content;
    engine::RuntimeOptions options = content.Options();
    if (shipped) options.contentPath = STORE_CONTENT_DIR;
    engine::Runtime runtime(options);
    engine::CaptureLogSink log;
    // Attached before the first Instance() call, because that read is what logs the missing
    // record.
    runtime.GetLog().AddSink(log);
    EXPECT_EQ(BiddingSetting::Instance().AppId(), "");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), shipped ? 0u : 1u);
    // The sink is destroyed before the runtime, so the log must let go of it first.
    runtime.GetLog().RemoveSink(log);
  }
}

TEST(MenuComponentTest, CanBeNamedInContent) {
  BiddingContent content;
  content.Write("t/Menu.template.json",
                R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]}]})");
  engine::Runtime runtime(content.Options());
  // Makes the type name "Menu" known before the template that uses it is loaded.
  Velmorant::Util::RegisterFrameworkComponents();
  const auto menu = engine::Resources::Load<engine::Template>("t/Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(engine::Instantiate(*menu).GetComponent<Velmorant::Core::Menu>(), nullptr);
}

}  // namespace
