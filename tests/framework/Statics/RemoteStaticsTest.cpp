/*
 * Covers loading tables from a server when the server cannot be used. Co_LoadFromServer runs as a
 * routine on a Behaviour, asks the HTTP client for the versions file and, when that is refused or
 * times out, loads the packaged tables. The packaged texts come from a lambda and the client is a
 * stub, so only the stepped runtime clock moves the routine forward. In both tests the listener
 * hears true, because the fallback succeeds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/tallowpine/Statics/Parser.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "sdk/http/IHttpClient.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Statics::DataBase;
using Velmorant::Statics::Helper;
using Velmorant::Statics::RemoteConfig;

// A server that never answers: every request stays in flight.
class SilentHttp : public sdk::IHttpClient {
 public:
  // The completion is dropped and a fresh request object returned, so the caller sees a pending
  // request and can leave it only through its own timeout.
  std::shared_ptr<const sdk::HttpRequest> PostForm(const std::string& url, sdk::HttpForm, Timeout, Completion,
                                                   BodyLimit) override {
    urls.push_back(url);
    return std::make_shared<sdk::HttpRequest>();
  }
  std::shared_ptr<const sdk::HttpRequest> Get(const std::string& url, Timeout, Completion,
                                              BodyLimit) override {
    urls.push_back(url);
    return std::make_shared<sdk::HttpRequest>();
  }
  std::vector<std::string> urls;
};

// Exists only to own the routine; it needs no behaviour of its own.
class Host : public engine::Behaviour {};

class RemoteStaticsTest : public engine::testing::RuntimeTest {
 protected:
  RemoteStaticsTest() : host(engine::GameObject::Create("app").AddComponent<Host>()) {
    Helper::SetTextResources([](std::string_view path) -> std::optional<std::string> {
      if (path == "text/statics/versions") return R"({"RemoteConfig":1})";
      if (path == "text/statics/RemoteConfig_1") return R"([{"key":""},{"key":"IS_ON","value":"1"}])";
      return std::nullopt;
    });
    // Init has to come first, since StartRemoteLoad goes through Helper::singleton().
    Helper::Init(std::make_unique<Velmorant::Statics::Parser>());
  }

  void StartRemoteLoad() {
    // The routine runs up to its first wait inside StartRoutine, so the tests can look at
    // http.urls without stepping.
    host.StartRoutine(
        Helper::singleton()->Co_LoadFromServer([this](bool isSuccess) { result = isSuccess; }, http));
  }

  Host& host;
  SilentHttp http;
  std::optional<bool> result;
};

TEST_F(RemoteStaticsTest, AnAddressThatIsNotHttpsIsRefusedForThePackagedTables) {
  Velmorant::BuildTools::BuildSetting setting;
  setting._code = "store";
  setting._staticDataUrl = "http://db.example.test/statics";
  Velmorant::BuildTools::BuildSetting::Apply(setting);
  StartRemoteLoad();
  // The scheme is checked before anything is sent, and the fallback completes in the same call
  // with a single error logged.
  EXPECT_TRUE(http.urls.empty());
  EXPECT_EQ(result, true);
  EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST_F(RemoteStaticsTest, UnansweredVersionsFallBackToThePackagedTablesAfterFifteenSeconds) {
  Velmorant::BuildTools::BuildSetting setting;
  setting._code = "store";
  setting._staticDataUrl = "https://db.example.test/statics";
  Velmorant::BuildTools::BuildSetting::Apply(setting);
  StartRemoteLoad();
  EXPECT_EQ(http.urls, std::vector<std::string>{"https://db.example.test/statics/store/versions.json"});
  // Fourteen seconds stay inside the limit and the result is still unset. The two further steps
  // reach 16 s, past the 15 s limit, with a frame for the routine to resume.
  for (int second = 0; second < 14; ++second) runtime.Step(1.0f);
  EXPECT_EQ(result, std::nullopt);
  runtime.Step(1.0f);
  runtime.Step(1.0f);
  EXPECT_EQ(result, true);
  EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_ON")->value, "1");
}

}  // namespace
