/*
 * Boots a development app on the offline services, forces an error and searches both logs for the
 * configured secrets. Only the HTTP port is replaced, by a scripted client, so the error report
 * can be counted without a network.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/AppServicesComponents.h"
#include "sdk/http/ScriptedHttpClient.h"
#include "tests/framework/Core/BootFixture.h"
#include "tests/support/RuntimeTest.h"

namespace {

class AppSecretsTest : public engine::testing::RuntimeTest {
 protected:
  AppSecretsTest() : RuntimeTest(Options()) {}
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.application.Version = "1.2.0";
    return options;
  }
};

// A development boot on the offline services, with recognisable secrets and a forced error: no log
// line, no line of the offline event log and no crash-log entry shows any of them.
TEST_F(AppSecretsTest, NoLogShowsASecret) {
  auto http = std::make_shared<sdk::ScriptedHttpClient>();
  Velmorant::Core::AppPorts::Install(http);
  Velmorant::Core::RegisterAppServicesComponents();
  Velmorant::BuildTools::BuildSetting::Apply(Velmorant::testing::BootBuild(true));
  engine::GameObject::Create("App").AddComponent<Velmorant::Core::App>();
  // Runs at most 192 frames, 3 s of game time, and stops early once the app is initialised; the
  // assertion after it catches a boot that didn't finish.
  for (int i = 0; i < 64 * 3 && !Velmorant::Core::App::IsInitialized(); ++i) runtime.Step(1.0f / 64);
  ASSERT_TRUE(Velmorant::Core::App::IsInitialized());
  runtime.GetLog().Error("forced failure");
  // The report gets eight frames to go out before the HTTP calls are counted.
  for (int i = 0; i < 8; ++i) runtime.Step(1.0f / 64);
  ASSERT_EQ(http->Calls().size(), 1u) << "the report went out";

  std::ifstream file(runtime.GetFiles().PersistentDataPath() / Velmorant::Core::AppPorts::kOfflineLogName);
  std::ostringstream events;
  events << file.rdbuf();
  // Proves that the offline log was written and found, without which the searches below would mean
  // nothing.
  ASSERT_NE(events.str().find("LogCrash(\"forced failure\")"), std::string::npos) << events.str();
  // The attribution secret is looked for with and without spaces, since it could be logged as
  // configured or joined again from its parsed numbers.
  for (const char* secret :
       {Velmorant::testing::kBootAttributionToken, "11, 22, 33, 44, 55", "11,22,33,44,55",
        Velmorant::testing::kBootMediationKey, Velmorant::testing::kBootChatBotToken}) {
    EXPECT_EQ(events.str().find(secret), std::string::npos) << secret;
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

}  // namespace
