#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/IAdapter.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"
#include "framework/Statics/DataBase.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"
#include "tests/framework/LaunchOps/Analytics/AnalyticsFixture.h"

namespace Velmorant::testing {

using Lines = std::vector<std::string>;

inline constexpr const char* kInterstitialUnit = "unit-is";
inline constexpr const char* kRewardedUnit = "unit-rv";
inline constexpr const char* kBannerUnit = "unit-bn";
inline constexpr const char* kMrecUnit = "unit-mrec";

// A wall clock the test moves by hand, made before the runtime that reads it.
struct SettableWallClock {
  engine::WallClockReading reading{engine::RuntimeOptions::kVirtualEpochUtcSeconds * 1'000'000, 0};
  void Advance(double seconds) { reading.utcMicroseconds += static_cast<int64_t>(seconds * 1'000'000); }
};

// Remote-configuration rows of the current runtime, key to value.
inline void SetRemoteConfig(const std::map<std::string, std::string>& rows) {
  std::string json = R"([{"id":0,"key":""})";
  int id = 1;
  for (const auto& [key, value] : rows) {
    json += R"(,{"id":)" + std::to_string(id++) + R"(,"key":")" + key + R"(","value":")" + value + "\"}";
  }
  Statics::DataBase::Parse<Statics::RemoteConfig>(json + "]");
}

// The interstitial funnel steps among recorded calls, in order.
inline Lines FunnelOf(const Lines& calls) {
  static constexpr std::string_view kPrefix = "liveops.SendCustomEvent(\"";
  Lines out;
  for (const std::string& line : calls) {
    if (line.rfind(kPrefix, 0) != 0 || line.compare(kPrefix.size(), 5, "ADFN_") != 0) continue;
    out.push_back(line.substr(kPrefix.size(), line.find('"', kPrefix.size()) - kPrefix.size()));
  }
  return out;
}

// A development build with all four ad unit ids.
inline BuildTools::BuildSetting AdsBuild(bool dev = true) {
  BuildTools::BuildSetting setting = DevelopmentBuild();
  setting._dev = dev;
  setting._interstitial_aos = kInterstitialUnit;
  setting._rewardedVideo_aos = kRewardedUnit;
  setting._banner_aos = kBannerUnit;
  setting._mrec_aos = kMrecUnit;
  setting._storePageForm = "https://store.example/details?id={id}";
  return setting;
}

// An adapter that keeps each request's callback for the test to answer.
class HeldAdapter final : public Ads::IAdapter {
 public:
  void OnApplicationPause(bool) override {}
  void Init() override {}
  void LoadBanner(Ads::BannerPosiiton) override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  void ShowInterstitial(std::function<void(bool)> callback, const std::string&, bool, float) override {
    interstitials.push_back(std::move(callback));
  }
  void HideInterstitial() override {}
  void CancelInterstitial() override {}
  bool IsInterstitialReady() override { return true; }
  bool IsRewardedVideoReady() override { return true; }
  void ShowRewardedVideo(std::function<void(Ads::Code)> callback, const std::string&, bool, float) override {
    rewarded.push_back(std::move(callback));
  }
  bool IsMRECReady() override { return false; }
  void ShowMREC() override {}
  void HideMREC() override {}

  std::vector<std::function<void(bool)>> interstitials;
  std::vector<std::function<void(Ads::Code)>> rewarded;
};

// The app object as a host of the ads' routines, without its boot.
class RoutineHostApp final : public Core::App {
 protected:
  void Start() override {}
};

// A runtime with its own content, a settable wall clock, every port a scripted double on one
// shared recorder, a development build with ad unit ids, the app-analytics SDK ready, the app object
// and remote configuration rows of the test's choice.
class AdsTest : protected SettableWallClock, protected AnalyticsContent, public engine::testing::RuntimeTest {
 protected:
  static constexpr float kFrame = 0.25f;

  AdsTest() : RuntimeTest(ClockOptions()), ports(runtime) {
    BuildTools::BuildSetting::Apply(AdsBuild());
    Core::App::SetIsInitedAppAnalytics(true);
    engine::GameObject::Create("App").AddComponent<RoutineHostApp>();
    SetRemoteConfig({{"IS_ON", "1"}, {"IS_START_LV", "1"}, {"IS_INTERVAL", "0"}, {"IS_N_SECSHOW", "0;0"}});
  }

  engine::RuntimeOptions ClockOptions() {
    engine::RuntimeOptions options = Options();
    options.wallClock = [this] { return reading; };
    return options;
  }

  // One frame of kFrame seconds, the wall clock moving along.
  void Frame() {
    Advance(kFrame);
    runtime.Step(kFrame);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) Frame();
  }

  // The shared calls without the SDK's ready checks.
  Lines Calls(const std::vector<std::string>& names) const {
    Lines out;
    for (const std::string& line : CallsOf(names)) {
      if (line.find("IsInterstitialReady") == std::string::npos &&
          line.find("IsRewardedAdReady") == std::string::npos) {
        out.push_back(line);
      }
    }
    return out;
  }
  // The interstitial funnel steps sent since the last clear, in order.
  Lines Funnel() const { return FunnelOf(ports.Calls()); }

  std::vector<std::string> CallsOf(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const std::string& line : ports.Calls()) {
      const std::string port = line.substr(0, line.find('.'));
      if (names.empty() || std::find(names.begin(), names.end(), port) != names.end()) out.push_back(line);
    }
    return out;
  }

  ScriptedAppPorts ports;
};

}  // namespace Velmorant::testing
