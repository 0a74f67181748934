#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogSink.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/AppServicesComponents.h"
#include "sdk/capture/StandInScreenCapture.h"
#include "sdk/device/IDeviceInformation.h"
#include "sdk/http/ScriptedHttpClient.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/ScriptedAppPorts.h"

namespace Velmorant::testing {

inline constexpr float kBootFrame = 1.0f / 64.0f;

// The four secrets of a boot, recognisable in any text.
inline constexpr const char* kBootAttributionToken = "SECRET-boot-attribution-token";
inline constexpr const char* kBootAttributionSecret = "(11, 22, 33, 44, 55)";
inline constexpr const char* kBootMediationKey = "SECRET-boot-mediation-key";
inline constexpr const char* kBootChatBotToken = "SECRET-boot-chat-bot-token";

// Each log line with the frame it was written in.
class BootFrameLogSink : public engine::LogSink {
 public:
  struct Line {
    int64_t frame;
    engine::LogLevel level;
    std::string message;
  };
  void Write(engine::LogLevel level, const std::string& message, const std::string&) override {
    lines.push_back({engine::Runtime::Current().GetTime().FrameCount(), level, message});
  }
  // The frame of the first line that begins with `prefix`, or -1.
  int64_t FrameOf(const std::string& prefix) const {
    for (const Line& line : lines) {
      if (line.message.rfind(prefix, 0) == 0) return line.frame;
    }
    return -1;
  }
  bool Has(const std::string& text) const { return FrameOf(text) >= 0; }
  std::vector<Line> lines;
};

class BootDevice final : public sdk::IDeviceInformation {
 public:
  sdk::DeviceInfo Read() const override { return {"Test Phone", "TP-1", "Android 14", 8}; }
};

// A development build of the boot tests, with recognisable secrets and the team-chat settings.
inline BuildTools::BuildSetting BootBuild(bool dev = true) {
  BuildTools::BuildSetting setting;
  setting._dev = dev;
  setting._code = "store";
  setting._attribution = kBootAttributionToken;
  setting._attribution_secret = kBootAttributionSecret;
  setting._sdkKey = kBootMediationKey;
  setting._chatBotToken = kBootChatBotToken;
  setting._chat = "C0123456789";
  setting._developerId = "U0DEVELOPER";
  setting._chatBaseAddress = "https://chat.example";
  setting._appopen_ads_aos = "unit-aoa";
  setting._interstitial_aos = "unit-is";
  return setting;
}

// A runtime of its own at `version`, every port a double and app analytics ready: one case of a
// table over version texts.
struct BootVersionRun {
  BootVersionRun(const char* version, bool dev) : runtime(OptionsAt(version)), doubles(runtime) {
    Core::App::SetIsInitedAppAnalytics(true);
    BuildTools::BuildSetting::Apply(BootBuild(dev));
  }
  static engine::RuntimeOptions OptionsAt(const char* version) {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.application.Version = version;
    return options;
  }
  // Some call carried the event's name.
  bool Sent(const std::string& event) const {
    for (const std::string& line : doubles.Calls()) {
      if (line.find(event) != std::string::npos) return true;
    }
    return false;
  }
  engine::Runtime runtime;
  ScriptedAppPorts doubles;
};

// A wall clock the test moves by hand, made before the runtime that reads it.
struct BootClock {
  engine::WallClockReading reading{engine::RuntimeOptions::kVirtualEpochUtcSeconds * 1'000'000, 0};
};

// A runtime on the packaged content with a wall clock the test moves, every port a scripted double
// (HTTP, the screen capture and the device facts included) and the app services' types registered.
class BootTest : protected BootClock, public engine::testing::RuntimeTest {
 protected:
  explicit BootTest(bool dev = true, bool registerComponents = true)
      : RuntimeTest(Options(this)), ports(runtime) {
    runtime.GetLog().AddSink(frames);
    Core::AppPorts::Install(http);
    Core::AppPorts::Install(std::make_shared<sdk::StandInScreenCapture>());
    Core::AppPorts::Install(std::make_shared<BootDevice>());
    if (registerComponents) {
      engine::RegisterUiComponents();
      engine::RegisterWorldComponents();
      Core::RegisterAppServicesComponents();
    }
    BuildTools::BuildSetting::Apply(BootBuild(dev));
  }
  ~BootTest() override { runtime.GetLog().RemoveSink(frames); }

  static engine::RuntimeOptions Options(BootTest* self) {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.application.Version = "1.2.0";
    options.application.ProductName = "Store Idle";
    options.wallClock = [self] { return self->reading; };
    return options;
  }

  Core::App& MakeApp() { return engine::GameObject::Create("App").AddComponent<Core::App>(); }

  // One frame of 1/64 s, the wall clock moving along.
  void Frame() {
    reading.utcMicroseconds += 15625;
    runtime.Step(kBootFrame);
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kBootFrame + 0.5f); ++i) Frame();
  }
  // Moves the wall clock without a frame, as a pause does.
  void AdvanceClock(double seconds) { reading.utcMicroseconds += static_cast<int64_t>(seconds * 1'000'000); }

  // Each service answers what waits on it, then one frame.
  void ResponsiveFrame() {
    ports.social->CompleteInit();
    ports.liveOps->SetStarted(true);
    if (ports.liveOps->PendingUpdateCount() > 0) ports.liveOps->CompleteRemoteConfig({});
    ports.app->CompleteDependencyCheck(sdk::DependencyStatus::Available);
    Frame();
  }
  // Frames with every service answering until the app is initialised (at most `seconds`).
  bool BootResponsive(float seconds = 2.0f) {
    for (int i = 0; i < static_cast<int>(seconds / kBootFrame) && !Core::App::IsInitialized(); ++i) {
      ResponsiveFrame();
    }
    return Core::App::IsInitialized();
  }

  // With social and live-ops ready and answering, frames until the dependency check has begun.
  void BootUntilDependencyCheck() {
    ports.social->SetInitialized(true);
    ports.liveOps->SetStarted(true);
    for (int i = 0; i < 64 * 5 && !frames.Has("[Velmorant.App.Start] Proc AppAnalytics. Begin"); ++i) {
      if (ports.liveOps->PendingUpdateCount() > 0) ports.liveOps->CompleteRemoteConfig({});
      Frame();
    }
  }

  std::vector<std::string> CallsOf(const std::string& port) const {
    std::vector<std::string> out;
    for (const std::string& line : ports.Calls()) {
      if (line.rfind(port + ".", 0) == 0) out.push_back(line);
    }
    return out;
  }

  BootFrameLogSink frames;
  ScriptedAppPorts ports;
  std::shared_ptr<sdk::ScriptedHttpClient> http = std::make_shared<sdk::ScriptedHttpClient>();
};

}  // namespace Velmorant::testing
