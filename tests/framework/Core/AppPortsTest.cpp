/*
 * Checks the offline services used for ports that have no installed double, and that secrets stay
 * out of what gets logged. The tests send events through the ports or the analytics senders, then
 * read the offline log back as text and search it. An installed double records its calls
 * separately, which shows where each event went.
 */
#include "framework/Core/AppPorts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsHelper.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Core::AppPorts;
using Velmorant::LaunchOps::AnalyticsSender;

// A file that can't be opened gives an empty string, so a search for absent text proves something
// only beside one for text that must be there.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// No double installed: the ports are the offline services, logging to one file.
class OfflinePortsTest : protected Velmorant::testing::AnalyticsContent, public engine::testing::RuntimeTest {
 protected:
  // AnalyticsContent is the first base and so is fully constructed before Options() is evaluated
  // for RuntimeTest; the order of the bases matters.
  OfflinePortsTest() : RuntimeTest(Options()) {}
  std::filesystem::path LogPath() { return runtime.GetFiles().PersistentDataPath() / "offline_services.log"; }
};

TEST_F(OfflinePortsTest, AnInstalledPortIsKeptAndTheRestAreOfflineServicesSharingOneLog) {
  sdk::CallRecorder calls;
  auto attribution = std::make_shared<sdk::ScriptedAttribution>(runtime.MainThread(), calls, "attribution");
  AppPorts::Install(attribution);
  EXPECT_EQ(&AppPorts::Attribution(), attribution.get());
  AppPorts::LiveOps().SendCustomEvent("one", {});
  AppPorts::Progression().AddDesignEvent("two", std::nullopt);
  AppPorts::Attribution().TrackEvent("three");
  const std::string text = ReadAll(LogPath());
  EXPECT_NE(text.find("one"), std::string::npos);
  EXPECT_NE(text.find("two"), std::string::npos);
  // The third event went to the installed double, so it must show up in the recorder and not in
  // the shared file.
  EXPECT_EQ(text.find("three"), std::string::npos);
  EXPECT_EQ(calls.Calls(), std::vector<std::string>{R"(attribution.TrackEvent("three"))"});
  // Two reads give the same object, so the port is kept and not created anew for each call.
  EXPECT_EQ(&AppPorts::Http(), &AppPorts::Http());
  EXPECT_GT(AppPorts::Device().Read().ProcessorCount, 0);
}

TEST_F(OfflinePortsTest, NoSecretReachesTheEngineLogOrTheOfflineEventLog) {
  using namespace Velmorant::testing;
  Velmorant::BuildTools::BuildSetting::Apply(DevelopmentBuild());
  // No app boots in this test, so the flag that the dependency check would set is set by hand.
  Velmorant::Core::App::SetIsInitedAppAnalytics(true);
  Velmorant::Core::User::Init();
  Velmorant::Core::User::SetCoin(4);
  Velmorant::Core::User::Save();
  AnalyticsSender::Init();
  AnalyticsSender::AddUserProperty("tier", std::string("gold"));
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendFunnel_Open("app_first");
  Velmorant::LaunchOps::Analytics::AnalyticsHelper::SendStage_Start(1);
  AnalyticsSender::StageEvent().CompleteStage(1, 3);
  AnalyticsSender::StageEvent().FailStage(2);
  AnalyticsSender::CustomEvent().Send("invalid_ver", {{"ver", "1"}}, {{"n", 2}}, {{"d", 0.5}});
  AnalyticsSender::ResourceEvent().Source("coin", 1, "p", "i");
  AnalyticsSender::PaymentEvent().Send("tok", "USD", 199, "t", "i", "c");
  AnalyticsSender::PaymentEvent().Send("tok", "USD", 100, "t", "i", "c");
  AnalyticsSender::DesignEvent().SendEvent("a", "b", 1.0f);
  AnalyticsSender::MobileNotificationEvent().Send("open", "daily");
  // Frames pass before the logs are read, so lines written a frame or two later are searched as
  // well.
  StepFrames(2);

  const std::string eventLog = ReadAll(LogPath());
  // This check and the one on the engine log come before the search for secrets, which would pass
  // trivially on empty logs.
  ASSERT_NE(eventLog.find("level_start"), std::string::npos);
  std::string engineLog;
  for (const std::string& line : log.Messages()) engineLog += line + "\n";
  ASSERT_NE(engineLog.find("[Velmorant.AnalyticsV2."), std::string::npos);  // debug lines were written
  for (const char* secret : {kAttributionToken, kAttributionSecret, kMediationKey, kChatBotToken}) {
    EXPECT_EQ(eventLog.find(secret), std::string::npos) << secret;
    EXPECT_EQ(engineLog.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
