/*
 * Exercises how the build settings record is found, read and turned into ad ids, SDK settings and
 * a chat channel. The fixtures write a JSON record into a temporary content folder before the
 * runtime is constructed, and each derived fixture varies only the options it passes down: another
 * platform, no record, or a record with a value of the wrong type. The test bodies then go through
 * the static getters of BuildSetting. Two plain tests do without the fixtures: one applies a
 * record directly, the other reads the packaged content.
 */
#include "framework/BuildTools/BuildSetting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::BuildTools::BuildSetting;
namespace fs = std::filesystem;

fs::path PackagedContent() {
  return std::filesystem::path(STORE_CONTENT_DIR);
}

// A content folder of its own, holding `settingJson` as the build settings when given.
engine::RuntimeOptions WithContent(const fs::path& folder, const char* settingJson) {
  // Wiping first keeps a record left by an interrupted run from being read. This matters most when
  // settingJson is null, because then the folder must really hold no record.
  fs::remove_all(folder);
  fs::create_directories(folder / "Velmorant");
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before a runtime is built from the options.
  if (settingJson) std::ofstream(folder / "Velmorant" / "BuildSetting.json") << settingJson;
  engine::RuntimeOptions options;
  options.contentPath = folder;
  return options;
}

// Derived from the running test's name, so the destructor finds the same folder again without
// storing it. The suite name isn't part of it, so fixtures here need distinct test names.
fs::path TestFolder() {
  return fs::temp_directory_path() /
         ("build-setting-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// Android values end in "-a" and iOS values in "-i", so a getter that picks the other platform's
// field returns a visibly different string.
constexpr const char* kIds = R"({
  "_dev": true, "_isOnDebugLogAtReleaseMode": true,
  "_rewardedVideo_aos": "rv-a", "_interstitial_aos": "is-a", "_banner_aos": "bn-a",
  "_rewardedVideo_ios": "rv-i", "_interstitial_ios": "is-i", "_banner_ios": "bn-i",
  "_mrec_aos": "mr-a", "_mrec_ios": "mr-i", "_appopen_ads_aos": "ao-a", "_appopen_ads_ios": "ao-i",
  "_sdkKey": "key", "_doNotSell": true, "_advertiserTrackingEnabled": false
})";

class BuildSettingTest : public engine::testing::RuntimeTest {
 protected:
  // The default argument is evaluated before the base constructor runs, so the record is on disk
  // when the runtime receives its options. A derived fixture that passes its own options skips it,
  // and kIds isn't written over its record.
  explicit BuildSettingTest(engine::RuntimeOptions options = WithContent(TestFolder(), kIds))
      : RuntimeTest(std::move(options)) {}
  ~BuildSettingTest() override { fs::remove_all(TestFolder()); }
};

TEST_F(BuildSettingTest, TheReleaseDebugSwitchNeverLoadsTheRecordItself) {
  // The order is the test: the switch reads false while no record is loaded, IS_DEV loads it, and
  // the same switch then reads true. Asking IS_DEV first would hide the difference.
  EXPECT_FALSE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
  EXPECT_TRUE(BuildSetting::IS_DEV());
  EXPECT_TRUE(BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE());
}

TEST_F(BuildSettingTest, OnAndroidTheAdIdsAreTheAndroidFieldsAndTheSdkSettingsFollowTheRecord) {
  EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "rv-a");
  EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "is-a");
  EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "bn-a");
  EXPECT_EQ(BuildSetting::MREC_AD_ID(), "mr-a");
  EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), "ao-a");
  const sdk::AdMediationSettings mediation = BuildSetting::MediationSettings();
  EXPECT_EQ(mediation.SdkKey, "key");
  EXPECT_EQ(mediation.RewardedAdUnitId, "rv-a");
  EXPECT_TRUE(mediation.UserConsent);
  EXPECT_TRUE(mediation.DoNotSell);
  EXPECT_FALSE(BuildSetting::SocialSettings().AdvertiserTrackingEnabled);
}

class OtherPlatformBuildSettingTest : public BuildSettingTest {
 protected:
  OtherPlatformBuildSettingTest() : BuildSettingTest(Options()) {}
  // Static because it runs while the base class is still waiting to be constructed.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options = WithContent(TestFolder(), kIds);
    options.application.Platform = "IPhonePlayer";
    return options;
  }
};

TEST_F(OtherPlatformBuildSettingTest, EveryAdIdIsTheOtherPlatformsField) {
  EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "rv-i");
  EXPECT_EQ(BuildSetting::INTERSTITIAL_AD_ID(), "is-i");
  EXPECT_EQ(BuildSetting::BANNER_AD_ID(), "bn-i");
  EXPECT_EQ(BuildSetting::MREC_AD_ID(), "mr-i");
  EXPECT_EQ(BuildSetting::APPOPEN_AD_ID(), "ao-i");
  EXPECT_EQ(BuildSetting::MediationSettings().InterstitialAdUnitId, "is-i");
}

TEST(BuildSettingChat, AnEmptyChannelFallsBackToTheDefaultOfTheBuildKind) {
  struct Case {
    const char* chat;
    bool deployAll;
    const char* expected;
  };
  // With an empty _chat the deploy flag picks the default: true gives DEPLOYALL01, false gives
  // ORDINARY001. A channel of its own wins even with the flag set.
  for (const Case& c : {Case{"", true, "DEPLOYALL01"}, Case{"", false, "ORDINARY001"},
                        Case{"OWNCHANNEL1", true, "OWNCHANNEL1"}}) {
    engine::Runtime runtime;
    BuildSetting setting;
    setting._chat = c.chat;
    setting._isDeployAll = c.deployAll;
    setting._defaultChat = "ORDINARY001";
    setting._defaultChatDeployAll = "DEPLOYALL01";
    BuildSetting::Apply(setting);
    EXPECT_EQ(BuildSetting::CHAT_CHANNEL(), c.expected) << c.chat << " " << c.deployAll;
  }
}

TEST(BuildSettingPackaged, ThePackagedRecordIsAReleaseBuildWithNothingSecretAndNeutralNames) {
  engine::RuntimeOptions options;
  options.contentPath = PackagedContent();
  engine::Runtime runtime(options);
  EXPECT_FALSE(BuildSetting::IS_DEV());
  EXPECT_EQ(BuildSetting::ATTRIBUTION_KEY(), "");
  EXPECT_EQ(BuildSetting::ATTRIBUTION_SECRET(), "");
  EXPECT_EQ(BuildSetting::CHAT_BOT_TOKEN(), "");
  EXPECT_EQ(BuildSetting::MediationSettings().SdkKey, "");
  EXPECT_EQ(BuildSetting::ADS_SDK_NAME(), "mediation");
  EXPECT_EQ(BuildSetting::APPOPEN_REVENUE_SOURCE(), "app_open");
  EXPECT_TRUE(BuildSetting::MediationSettings().UserConsent);
  EXPECT_TRUE(BuildSetting::SocialSettings().AdvertiserTrackingEnabled);
}

class MissingBuildSettingTest : public BuildSettingTest {
 protected:
  // A null record makes WithContent create the folder but no file.
  MissingBuildSettingTest() : BuildSettingTest(WithContent(TestFolder(), nullptr)) {}
};

TEST_F(MissingBuildSettingTest, AMissingRecordLogsOneErrorNamingThePathThenGivesTheDefaults) {
  EXPECT_FALSE(BuildSetting::IS_DEV());
  EXPECT_EQ(BuildSetting::ADS_SDK_NAME(), "mediation");
  EXPECT_EQ(BuildSetting::CODE(), "");
  // Three getters ran, yet one error is expected, so a failed load must not be reported again by
  // each getter.
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Velmorant/BuildSetting"), std::string::npos);
}

class RefusedBuildSettingTest : public BuildSettingTest {
 protected:
  // The JSON itself is well formed; it is refused because _dev holds a string where a bool
  // belongs.
  RefusedBuildSettingTest() : BuildSettingTest(WithContent(TestFolder(), R"({"_dev": "yes"})")) {}
};

TEST_F(RefusedBuildSettingTest, ARefusedRecordIsReportedOnceAndTheDefaultsApply) {
  EXPECT_FALSE(BuildSetting::IS_DEV());
  // Called only as a second read, which would log a second error if the refusal were reported on
  // each access.
  BuildSetting::CODE();
  const auto errors = log.Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Velmorant/BuildSetting"), std::string::npos);
}

}  // namespace
