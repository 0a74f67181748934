#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/ScriptedAppPorts.h"

namespace Velmorant::testing {

// The four secrets of a build, recognisable in any text.
inline constexpr const char* kAttributionToken = "SECRET-attribution-token";
inline constexpr const char* kAttributionSecret = "SECRET-attribution-secret";
inline constexpr const char* kMediationKey = "SECRET-mediation-key";
inline constexpr const char* kChatBotToken = "SECRET-chat-bot-token";

inline constexpr const char* kAttributionEvents = R"({
  "_firstOpenEventInfos": [{"FirstOpenStyleEnum": 1, "EventToken": "tok_first_open"}],
  "_specificValueEventInfos": [
    {"ValueStyleEnum": 10, "ActionStyleEnum": 1, "Value": 1, "EventToken": "tok_level1_start"},
    {"ValueStyleEnum": 10, "ActionStyleEnum": 2, "Value": 1, "EventToken": "tok_level1_end"},
    {"ValueStyleEnum": 10, "ActionStyleEnum": 1, "Value": 2, "EventToken": "tok_level2_start"}
  ]
})";

// A content folder of the test's own under the system's temporary folder.
struct AnalyticsContent {
  AnalyticsContent() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Velmorant");
    Write("AttributionEventSettings", kAttributionEvents);
    Write("AnalyticsV2Settings", "{}");
  }
  ~AnalyticsContent() { std::filesystem::remove_all(root); }

  void Write(const std::string& asset, const std::string& json) const {
    std::ofstream(root / "Velmorant" / (asset + ".json")) << json;
  }
  void Remove(const std::string& asset) const {
    std::filesystem::remove(root / "Velmorant" / (asset + ".json"));
  }

  engine::RuntimeOptions Options() const {
    engine::RuntimeOptions options;
    options.contentPath = root;
    options.application.Version = "1.2.0";
    return options;
  }

  std::filesystem::path root =
      std::filesystem::temp_directory_path() /
      ("analytics-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// A development build carrying the four secrets.
inline BuildTools::BuildSetting DevelopmentBuild() {
  BuildTools::BuildSetting setting;
  setting._dev = true;
  setting._attribution = kAttributionToken;
  setting._attribution_secret = kAttributionSecret;
  setting._sdkKey = kMediationKey;
  setting._chatBotToken = kChatBotToken;
  return setting;
}

// A runtime with its own content, every port a scripted double on one shared recorder, a
// development build and the app-analytics SDK ready.
class AnalyticsTest : protected AnalyticsContent, public engine::testing::RuntimeTest {
 protected:
  AnalyticsTest() : RuntimeTest(Options()), ports(runtime) {
    BuildTools::BuildSetting::Apply(DevelopmentBuild());
    Core::App::SetIsInitedAppAnalytics(true);
  }

  // The shared calls of the ports whose names are given, e.g. {"app", "liveops"}; all when empty.
  std::vector<std::string> CallsOf(const std::vector<std::string>& names = {}) const {
    std::vector<std::string> out;
    for (const std::string& line : ports.Calls()) {
      const std::string port = line.substr(0, line.find('.'));
      if (names.empty() || std::find(names.begin(), names.end(), port) != names.end()) out.push_back(line);
    }
    return out;
  }

  Velmorant::testing::ScriptedAppPorts ports;
};

}  // namespace Velmorant::testing
