/*
 * Checks how remote values from the live-ops service are filtered and laid over the packaged
 * configuration rows. A test parses its rows first, then runs an update that the scripted service
 * answers, and reads back both the rows and the changed flag. The remaining tests cover the
 * character filter alone and the start of the service, with and without its template.
 */
#include "framework/Core/LiveOpsAbTestHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/framework/Core/BootFixture.h"

namespace {

using Velmorant::Core::LiveOpsAbTestHelper;
using Velmorant::Statics::DataBase;
using Velmorant::Statics::RemoteConfig;

TEST(LiveOpsFilterTest, KeepsOnlyTheAllowedCharacters) {
  struct Case {
    const char* value;
    const char* filtered;
  };
  // Spaces, quotes, square brackets, braces, bars, backslashes, control characters and non-ASCII
  // bytes are dropped, the last byte by byte, so both bytes of an accented letter go. Other
  // punctuation stays.
  for (const Case& c :
       {Case{"5 ; 3", "5;3"}, Case{"[1]", "1"}, Case{"   ", ""}, Case{"\"'\"", ""}, Case{"{a}|b\\c", "abc"},
        Case{"60;1", "60;1"}, Case{"a\tb\nc\x7f", "abc"}, Case{"caf\xc3\xa9", "caf"},
        Case{"!#$%&()*+,-./:;<=>?@^_`~", "!#$%&()*+,-./:;<=>?@^_`~"}, Case{"AZaz09", "AZaz09"}}) {
    EXPECT_EQ(LiveOpsAbTestHelper::Filter(c.value), c.filtered) << c.value;
  }
}

class LiveOpsAbTestHelperTest : public Velmorant::testing::BootTest {
 protected:
  void Rows(const std::string& json) { DataBase::Parse<RemoteConfig>(json); }
  // Runs an update answered with `values`; the helper's result.
  std::optional<bool> Update(sdk::ScriptedLiveOpsAnalytics::Values values) {
    // Stays empty if the callback never runs, so a missing answer differs from an answer of false.
    std::optional<bool> result;
    LiveOpsAbTestHelper::UpdateRemoveConfig([&result](bool changed) { result = changed; });
    EXPECT_TRUE(ports.liveOps->CompleteRemoteConfig(std::move(values)));
    Frame();
    return result;
  }
  std::string Value(const char* key) {
    const auto row = DataBase::Get<RemoteConfig>(key);
    return row ? row->value : "<none>";
  }
};

TEST_F(LiveOpsAbTestHelperTest, ServiceValuesOverrideTheRowsAfterTheFilter) {
  // Only IS_N_SECSHOW ends up different, "60;1" becoming "5;3", so the true result rests on that
  // row alone.
  Rows(R"([{"key":""},{"id":1,"key":"IS_ON","value":"1"},{"id":2,"key":"IS_N_SECSHOW","value":"60;1"},
           {"id":3,"key":"AOA_ENABLE","value":"1"},{"id":4,"key":"PD_ON","value":"0"}])");
  EXPECT_EQ(Update({{"IS_ON", "1"}, {"IS_N_SECSHOW", "5 ; 3"}, {"AOA_ENABLE", "  \"\" "}, {"NEW_KEY", "9"}}),
            true);
  EXPECT_EQ(Value("IS_ON"), "1");
  EXPECT_EQ(Value("IS_N_SECSHOW"), "5;3");
  EXPECT_EQ(Value("AOA_ENABLE"), "1") << "a value filtered to nothing leaves the row";
  EXPECT_EQ(Value("PD_ON"), "0") << "a key the service does not know keeps the packaged value";
  EXPECT_EQ(Value("NEW_KEY"), "<none>") << "no row is ever added";
  EXPECT_TRUE(frames.Has(
      "[Velmorant.LiveOpsAbTestHelper.UpdateRemoveConfig] key: IS_N_SECSHOW,  cur: 60;1,  new: 5;3"));
  EXPECT_TRUE(frames.Has("[Velmorant.LiveOpsAbTestHelper.UpdateRemoveConfig] END | isChanged: True"));
}

TEST_F(LiveOpsAbTestHelperTest, TheRowsDecideWhetherAnythingChanged) {
  Rows(R"([{"key":""},{"id":1,"key":"IS_ON","value":"1"}])");
  // The service reports a change of its own values; the rows stay as they were.
  EXPECT_EQ(Update({{"IS_ON", "[1]"}}), false);
  EXPECT_EQ(Update({{"OTHER", "2"}}), false);
}

TEST_F(LiveOpsAbTestHelperTest, NoRowsGiveFalseAtOnce) {
  // Even without rows the request reaches the service, since Update expects one to be pending.
  EXPECT_EQ(Update({{"IS_ON", "0"}}), false);
  EXPECT_TRUE(frames.Has(
      "[Velmorant.LiveOpsAbTestHelper.UpdateRemoveConfig] END | not found remoteconfig. isChanged: FALSE"));
}

TEST_F(LiveOpsAbTestHelperTest, InitMakesTheServiceObjectAndStartsTheService) {
  LiveOpsAbTestHelper::Init();
  EXPECT_EQ(CallsOf("liveops"), (std::vector<std::string>{"liveops.Start()"}));
  EXPECT_TRUE(frames.Has("[Velmorant.LiveOpsAbTestHelper.Init] END | result: False"));
}

TEST(LiveOpsTemplateTest, AMissingTemplateIsAnErrorAndTheServiceIsNotStarted) {
  engine::RuntimeOptions options;
  // A content folder created here without the template; the boot fixture would always point at the
  // packaged content.
  options.contentPath = std::filesystem::temp_directory_path() / "liveops-no-template-content";
  std::filesystem::create_directories(options.contentPath);
  engine::Runtime runtime(options);
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  Velmorant::testing::ScriptedAppPorts doubles(runtime);
  LiveOpsAbTestHelper::Init();
  EXPECT_TRUE(doubles.liveOps->Calls().empty());
  ASSERT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Messages(engine::LogLevel::Error)[0].find("Velmorant/LiveOpsAnalytics"), std::string::npos);
  // The sink is destroyed before the runtime, being declared after it, so it has to be detached
  // first.
  runtime.GetLog().RemoveSink(log);
  std::filesystem::remove_all(options.contentPath);
}

}  // namespace
