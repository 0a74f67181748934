/*
 * Checks the attribution token lookups, the switch that lets debug logging through, and the
 * packaged settings assets. The lookup tests fill the entry lists by hand, call Init and then
 * query by style or by style, action and number. The logger test applies a new build setting for
 * each row and reads the captured log. The last test starts the sender on the packaged content
 * directory and expects defaults and no errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/BuildTools/BuildSetting.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AttributionEventSettings.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/ScriptedAppPorts.h"

namespace {

using Velmorant::BuildTools::BuildSetting;
using Velmorant::LaunchOps::AttributionEventSettings;
using Velmorant::LaunchOps::DebugLogger;
using Velmorant::LaunchOps::EFirstOpenStyle;
using Velmorant::LaunchOps::ESpecificActionStyle;
using Velmorant::LaunchOps::ESpecificValueStyle;

// The entries must be in place before Init, which prepares the lookups from them. The lists mix in
// repeated keys, Unknown styles and an empty token, and the token "never" marks entries that no
// lookup may return.
AttributionEventSettings Built() {
  AttributionEventSettings settings;
  settings._firstOpenEventInfos = {{EFirstOpenStyle::App, "first"},
                                   {EFirstOpenStyle::Unknown, "never"},
                                   {EFirstOpenStyle::App, "later"},
                                   {EFirstOpenStyle::Shop, ""}};
  // The last two entries share one key and differ only in the token, so a lookup has to settle on
  // one of them: the later, "b".
  settings._specificValueEventInfos = {
      {ESpecificValueStyle::Level, ESpecificActionStyle::End, 5, "end5"},
      {ESpecificValueStyle::Unknown, ESpecificActionStyle::End, 6, "never"},
      {ESpecificValueStyle::Level, ESpecificActionStyle::Unknown, 7, "never"},
      {ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Allways, 10, "a"},
      {ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Allways, 10, "b"}};
  settings.Init();
  return settings;
}

TEST(AttributionEventSettingsTest, FirstOpenLookupsTakeTheLaterEntryAndSkipUnknownStyles) {
  const AttributionEventSettings settings = Built();
  std::string token = "stale";
  EXPECT_TRUE(settings.TryGetFirstOpenEventToken(EFirstOpenStyle::App, token));
  EXPECT_EQ(token, "later");
  // A miss also clears the output: token goes from "later" to empty, so a caller cannot go on
  // using the previous value.
  EXPECT_FALSE(settings.TryGetFirstOpenEventToken(EFirstOpenStyle::Unknown, token));
  EXPECT_EQ(token, "");
  EXPECT_TRUE(settings.TryGetFirstOpenEventToken(EFirstOpenStyle::Shop, token));  // an empty token is stored
  // No entry exists for this style. The return value, not an empty token, tells a missing entry
  // from one stored without text.
  EXPECT_FALSE(settings.TryGetFirstOpenEventToken(EFirstOpenStyle::Shop_RewardedVideo, token));
}

TEST(AttributionEventSettingsTest, ASpecificEntryAnswersOnlyItsOwnKey) {
  const AttributionEventSettings settings = Built();
  // The key joins the numeric values of both enums and the number: Level is 10, End is 2 and the
  // number is 5. Renumbering an enum would change the keys.
  EXPECT_EQ(AttributionEventSettings::SpecificKey(ESpecificValueStyle::Level, ESpecificActionStyle::End, 5),
            "10_2_5");
  struct Case {
    ESpecificValueStyle value;
    ESpecificActionStyle action;
    int32_t number;
    const char* token;  // null: not found
  };
  // Two misses differ from the stored "end5" entry in a single part, Start for End and 6 for 5.
  // The two rows with Unknown match entries that are in the list and still are not found.
  for (const Case& c :
       {Case{ESpecificValueStyle::Level, ESpecificActionStyle::End, 5, "end5"},
        Case{ESpecificValueStyle::Level, ESpecificActionStyle::Start, 5, nullptr},
        Case{ESpecificValueStyle::Level, ESpecificActionStyle::End, 6, nullptr},
        Case{ESpecificValueStyle::Unknown, ESpecificActionStyle::End, 6, nullptr},
        Case{ESpecificValueStyle::Level, ESpecificActionStyle::Unknown, 7, nullptr},
        Case{ESpecificValueStyle::AdImpression_All, ESpecificActionStyle::Allways, 10, "b"}}) {
    std::string token;
    // The key is streamed so that a failure names the row it came from.
    EXPECT_EQ(settings.TryGetSpecificEventToken(c.value, c.action, c.number, token), c.token != nullptr)
        << AttributionEventSettings::SpecificKey(c.value, c.action, c.number);
    EXPECT_EQ(token, c.token ? c.token : "");
  }
}

class DebugLoggerTest : public engine::testing::RuntimeTest {};

// Either flag alone is enough to write; with both off the call leaves no line.
TEST_F(DebugLoggerTest, WritesOnlyInADevelopmentBuildOrWithTheReleaseSwitch) {
  struct Case {
    bool dev;
    bool releaseLog;
    bool writes;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    // Without this, a line written for one row would still be there when the next row is compared.
    log.Clear();
    BuildSetting setting;
    setting._dev = c.dev;
    setting._isOnDebugLogAtReleaseMode = c.releaseLog;
    // The logger follows the setting applied at the time of the call, so it can be swapped between
    // rows without a new runtime.
    BuildSetting::Apply(setting);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: t");
    // The bracketed tag is a fixed prefix followed by the first two arguments, joined with a dot.
    const std::vector<std::string> expected =
        c.writes ? std::vector<std::string>{"[Velmorant.AnalyticsV2.Sender.SendFirstOpenEvent] token: t"}
                 : std::vector<std::string>{};
    EXPECT_EQ(log.Messages(), expected) << c.dev << c.releaseLog;
  }
}

TEST(PackagedAnalyticsSettingsTest, LoadWithoutErrorsWithTheNewAssetDefaultsAndNoToken) {
  engine::RuntimeOptions options;
  options.contentPath = std::filesystem::path(STORE_CONTENT_DIR);
  engine::Runtime runtime(options);
  engine::CaptureLogSink log;
  // Added before Init so that errors from loading the assets are captured.
  runtime.GetLog().AddSink(log);
  Velmorant::testing::ScriptedAppPorts ports(runtime);
  Velmorant::LaunchOps::AnalyticsSender::Init();
  EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{});
  const auto* settings = Velmorant::LaunchOps::AnalyticsSender::Settings();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->UseStageAutoFunnel());
  EXPECT_EQ(settings->AutoFunnelLastStage(), 5);
  EXPECT_EQ(settings->StageSettings().AttributionKey_Stage(), "stage");
  // A first start sends a first-open event when a token is configured, so an empty list shows that
  // the packaged asset has none.
  EXPECT_EQ(ports.attribution->Calls(), std::vector<std::string>{});
  // The sink is declared after the runtime and so is destroyed before it. Taking it out keeps the
  // runtime from logging to a dead object while it shuts down.
  runtime.GetLog().RemoveSink(log);
}

}  // namespace
