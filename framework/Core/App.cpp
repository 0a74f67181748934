/*
 * Runs the game's startup on one surviving object and offers static entry points to it. Awake
 * elects that object and hooks the error log; Start then brings up the services one after another
 * in a routine, with frames between the steps, and marks the app initialized near its end. After
 * that the object handles the return from a pause and hosts routines that other code starts
 * through it. The elected object, the language and the service flags live in the runtime's
 * statics, so they can be read without holding an App.
 */
#include "framework/Core/App.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/camera/Screen.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/AppOpenAdManager.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/LiveOpsAbTestHelper.h"
#include "framework/Core/TeamChatLogger.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/Statics/DataBase.h"
#include "framework/Statics/Helper.h"
#include "framework/tallowpine/Statics/Parser.h"
#include "sdk/attribution/AttributionRecords.h"

namespace Velmorant::Core {

namespace {

constexpr const char* kLanguageKey = "qr_l";
constexpr const char* kChangedLanguageKey = "qr_cl";
constexpr engine::SystemLanguage kDefaultLanguage = engine::SystemLanguage::English;

struct LanguageState {
  std::optional<engine::SystemLanguage> language;  // none read yet
};

struct AppAnalyticsState {
  bool inited = false;
};

// Kept outside the object, so the social flag and the event's subscribers survive the destruction
// of an App.
struct AppState {
  engine::Ref<App> singleton;
  bool initSocial = false;
  engine::Event<> onChangedRemoteConfig;
};

AppState& State() {
  return engine::Runtime::Current().Statics<AppState>();
}

engine::Log& Logger() {
  return engine::Runtime::Current().GetLog();
}

float FrameTime() {
  return engine::Runtime::Current().GetTime().DeltaTime();
}

using LogHandler = engine::Action<const std::string&, const std::string&, engine::LogLevel>;

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

// Keeps empty parts: "1.2." gives "1", "2" and "", and an empty text gives one empty part. The
// parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// An App already marked for destruction counts as absent, so the static entry points don't start
// work on an object about to go away.
App* LiveApp() {
  App* app = engine::Runtime::Current().Statics<AppState>().singleton.Get();
  return app && !app->IsMarkedForDestroy() ? app : nullptr;
}

}  // namespace

void App::Awake() {
  User::Init();
  // The order of the two tests matters: IS_DEV() loads the settings record, while the second
  // getter only reads a loaded one and would otherwise answer false.
  if (!BuildTools::BuildSetting::IS_DEV() && !BuildTools::BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
    engine::Runtime::Current().GetLog().SetReleaseFilter(true);
  }
  _isInitialized = false;
  engine::Runtime::Current().GetTime().SetTargetFrameRate(kTargetFrameRate);
  engine::Ref<App>& singleton = engine::Runtime::Current().Statics<AppState>().singleton;
  if (!singleton) {
    singleton = engine::Ref<App>(this);
  } else {
    // A second App removes its whole game object and returns before the log hook, so one error is
    // not reported twice.
    Destroy(GetGameObject());
    return;
  }
  InitErrorSender();
}

void App::OnDestroy() {
  engine::Ref<App>& singleton = engine::Runtime::Current().Statics<AppState>().singleton;
  // A rejected duplicate also comes through here and must leave the elected App's reference alone.
  if (singleton.Get() == this) singleton.Reset();
  // Only the App that reached InitErrorSender has a handler to remove. The removal names the same
  // object and method as the subscription did.
  if (_hooked) {
    Logger().MessageReceived -= LogHandler(this, &App::LogMessageReceiver);
    _hooked = false;
  }
}

// --- log hook -------------------------------------------------------------------------------

void App::InitErrorSender() {
  // The chat logger is set up before the hook, so the first error that arrives finds it ready.
  if (BuildTools::BuildSetting::IS_DEV()) TeamChatLogger::Init();
  Logger().MessageReceived += LogHandler(this, &App::LogMessageReceiver);
  _hooked = true;
}

// Errors and exceptions go to crash analytics in all builds and to the team chat in development
// builds only. Errors logged by the startup steps below take this path too.
void App::LogMessageReceiver(const std::string& condition, const std::string& stackTrace,
                             engine::LogLevel type) {
  if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
  AppPorts::AppAnalytics().LogCrash(condition + stackTrace);
  if (BuildTools::BuildSetting::IS_DEV()) TeamChatLogger::Send(condition, stackTrace);
}

// --- start routine --------------------------------------------------------------------------

void App::Start() {
  // App has a StartRoutine of its own that hides the base overloads, so the base one must be named
  // in full.
  engine::Behaviour::StartRoutine("Start", Co_Start());
}

// The steps run strictly in this order. The waits for static data and for the ad manager have no
// time limit, so startup goes on only when they call back; remote config and app analytics each
// give up after a budget.
engine::Routine App::Co_Start() {
  Logger().Info("[Velmorant.App.Start] Begin");
  // Done before the first wait, so a scene change during startup does not take the object and this
  // routine with it.
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  co_await engine::WaitForNextFrame();

  InitAttribution();
  co_await engine::WaitForNextFrame();

  InitSocial();
  co_await engine::WaitForNextFrame();

  co_await engine::Behaviour::StartRoutine(Co_InitStatics());

  InitAudioManager();
  co_await engine::WaitForNextFrame();

  InitAnalytics();
  co_await engine::WaitForNextFrame();

  co_await engine::Behaviour::StartRoutine(Co_InitAdManager());

  // Comes well after InitSocial because the call has an effect only once the social SDK reports
  // itself initialized.
  SetAdvertiserTrackingEnabled(true);
  co_await engine::WaitForNextFrame();

  UpdateRemoteConfigWithGameStats();
  co_await engine::WaitForNextFrame();

  co_await engine::Behaviour::StartRoutine(Co_UpdateRemoteConfigWithLiveOps());

  Co_InitMobileNotification();

  LoadAppOpenAd();
  co_await engine::WaitForNextFrame();

  co_await engine::Behaviour::StartRoutine(InitAppAnalytics());

  // IsInitialized() turns true here, one frame before the version check, so code waiting for it
  // may run before a refused version quits the app.
  _isInitialized = true;
  co_await engine::WaitForNextFrame();

  Logger().Info("[Velmorant.App.Start] Proc. Foot tail");
  CheckVersion();
  Logger().Info("[Velmorant.App.Start] End");
}

// Without an app token attribution is not started at all. Without a usable secret it still starts,
// and the log tells only whether one is set, not its value.
void App::InitAttribution() {
  Logger().Info("[Velmorant.App.InitAttribution] Begin");
  const std::string& token = BuildTools::BuildSetting::ATTRIBUTION_KEY();
  if (token.empty()) {
    Logger().Info("[Velmorant.App.InitAttribution] Stop. no app token");
    return;
  }
  const bool dev = BuildTools::BuildSetting::IS_DEV();
  sdk::AttributionConfig config;
  config.AppToken = token;
  config.Environment = dev ? sdk::AttributionEnvironment::Sandbox : sdk::AttributionEnvironment::Production;
  config.LogLevel = dev ? sdk::AttributionLogLevel::Info : sdk::AttributionLogLevel::Error;
  config.SendInBackground = true;
  config.Secret = sdk::AttributionSecret::Parse(BuildTools::BuildSetting::ATTRIBUTION_SECRET());
  AppPorts::Attribution().Start(config);
  Logger().Info(std::string("[Velmorant.App.InitAttribution] End. secret: ") +
                (config.Secret ? "set" : "none"));
}

// The flag records that initialization was requested, not that it finished, so a later App in the
// same runtime does not ask again.
void App::InitSocial() {
  AppState& state = State();
  if (state.initSocial) return;
  sdk::ISocial& social = AppPorts::Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // Captures nothing and fetches the port anew, so it can run after this App is gone.
    social.Init([] { AppPorts::Social().ActivateApp(); });
  }
  state.initSocial = true;
}

// A missing parser or a failed load does not stop startup: the routine ends, the later steps run,
// and the database is just not marked initialized.
engine::Routine App::Co_InitStatics() {
  Logger().Info("[Velmorant.App.Start] Proc Statics. Begin");
  std::unique_ptr<Statics::IParser> parser = Statics::Helper::Parsers().Create(Statics::Parser::kFullName);
  if (!parser) {
    Logger().Error("[Velmorant.App.Start] Proc Statics. Fail. Velmorant.Statics.Parser is null");
    co_return;
  }
  // The parser is handed over first because the load that follows depends on it.
  Statics::Helper::Init(std::move(parser));
  // Shared with the callback, so the flag stays valid if this routine is destroyed before the
  // answer comes. It is set on failure too, or the loop below would not end.
  auto done = std::make_shared<bool>(false);
  Statics::Helper::Load([done](bool success) {
    if (success) Statics::DataBase::SetInitialized();
    *done = true;
  });
  while (!*done) co_await engine::WaitForNextFrame();
  Logger().Info("[Velmorant.App.Start] Proc Statics. End");
}

void App::InitAudioManager() {
  Logger().Info("[Velmorant.App.Start] Proc AudioManager. Use CustomSoundManager");
}

void App::InitAnalytics() {
  Logger().Info("[Velmorant.App.Start] Proc Analytics v2. Begin");
  LaunchOps::AnalyticsSender::Init();
  Logger().Info("[Velmorant.App.Start] Proc Analytics v2. End");
}

engine::Routine App::Co_InitAdManager() {
  Logger().Info("[Velmorant.App.Start] Proc AdManager. Begin");
  auto done = std::make_shared<bool>(false);
  Ads::AdManager::Init([done] { *done = true; });
  while (!*done) co_await engine::WaitForNextFrame();
  Logger().Info("[Velmorant.App.Start] Proc AdManager. End");
  co_await engine::WaitForNextFrame();
}

void App::SetAdvertiserTrackingEnabled(bool enabled) {
  Logger().Info(std::string("[Velmorant.App.SetAdvertiserTrackingEnabled] Begin. enabled: ") +
                TrueFalse(enabled));
  sdk::ISocial& social = AppPorts::Social();
  if (social.IsInitialized()) social.SetAdvertiserTrackingEnabled(enabled);
  Logger().Info("[Velmorant.App.SetAdvertiserTrackingEnabled] End");
  Logger().Info("[Velmorant.App.SetAdvertiserTrackingEnabled] Audience network flag. Not USE");
}

void App::UpdateRemoteConfigWithGameStats() {
  Logger().Info("[Velmorant.App.Start] Proc GameStats RemoteConfig. Not USE");
}

// One budget covers both waits. With a budget of 5 s, for example, 2 s spent until the helper is
// ready leave 3 s for the answer. If the helper is not ready in time, no update is requested.
engine::Routine App::Co_UpdateRemoteConfigWithLiveOps() {
  Logger().Info("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Begin");
  LiveOpsAbTestHelper::Init();
  float budget = kRemoteConfigBudgetSeconds;
  while (!LiveOpsAbTestHelper::IsInited()) {
    co_await engine::WaitForNextFrame();
    budget -= FrameTime();
    if (budget < 0) {
      Logger().Info("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Time out. not started");
      co_return;
    }
  }
  // Shared with the completion, which may come after this step gave up.
  auto answered = std::make_shared<bool>(false);
  LiveOpsAbTestHelper::UpdateRemoveConfig([answered](bool changed) {
    *answered = true;
    engine::Runtime::Current().GetLog().Info(
        std::string("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Callback. isChanged: ") +
        TrueFalse(changed));
    // Giving up does not cancel the request, so a late answer can still raise the event after
    // startup has moved on. Subscribers must accept it at either time.
    if (changed) State().onChangedRemoteConfig.Raise();
  });
  while (!*answered) {
    co_await engine::WaitForNextFrame();
    budget -= FrameTime();
    if (budget < 0) {
      Logger().Info("[Velmorant.App.Start] Proc LiveOps RemoteConfig. Time out");
      break;
    }
  }
  Logger().Info("[Velmorant.App.Start] Proc LiveOps RemoteConfig. End");
}

void App::Co_InitMobileNotification() {
  Logger().Info("[Velmorant.App.Start] Proc MobileNotification. Not USE");
}

void App::LoadAppOpenAd() {
  Logger().Info("[Velmorant.App.Start] Proc AppOpenAd. Begin");
  Ads::AppOpenAdManager::Instance().LoadAd();
  Logger().Info("[Velmorant.App.Start] Proc AppOpenAd. End");
}

engine::Routine App::InitAppAnalytics() {
  Logger().Info("[Velmorant.App.Start] Proc AppAnalytics. Begin");
  // The port runs the completion on the main thread, so both flags stay there.
  auto done = std::make_shared<bool>(false);
  // An answer after the time limit still sets the flag, so the closing log line may say False and
  // IsInitedAppAnalytics() become true later.
  AppPorts::AppAnalytics().CheckDependencies([done](sdk::DependencyStatus status) {
    if (status == sdk::DependencyStatus::Available) {
      SetIsInitedAppAnalytics(true);
    } else {
      engine::Runtime::Current().GetLog().Error(
          std::string("[Velmorant.App.InitAppAnalytics] Could not resolve all dependencies: ") +
          std::string(sdk::ToString(status)));
    }
    *done = true;
  });
  float budget = kAppAnalyticsBudgetSeconds;
  while (!*done) {
    co_await engine::WaitForNextFrame();
    budget -= FrameTime();
    if (budget < 0) break;
  }
  if (*done) co_await engine::WaitForNextFrame();
  Logger().Info(std::string("[Velmorant.App.Start] Proc AppAnalytics. End. inited: ") +
                TrueFalse(IsInitedAppAnalytics()));
}

// --- version, pause, resolution -------------------------------------------------------------

std::string App::AppFootTail() {
  return engine::Runtime::Current().App().Version();
}

// Outside development builds the version must have three parts and end in "0": "1.4.0" passes,
// while "1.4.2" and "1.4" send the event and quit. The startup routine ignores the result, as
// Quit() has been called by then.
bool App::CheckVersion() {
  if (BuildTools::BuildSetting::IS_DEV()) return true;
  // Held in a local because the parts below are views into it.
  const std::string version = AppFootTail();
  const std::vector<std::string_view> parts = Split(version, '.');
  if (parts.size() == 3 && parts[2] == "0") return true;
  Logger().Info("[Velmorant.App.CheckVersion] invalid version: " + version);
  LaunchOps::AnalyticsSender::CustomEvent().Send(kInvalidVersionEvent, {{"version", version}});
  engine::Runtime::Current().App().Quit();
  return false;
}

void App::OnApplicationPause(bool paused) {
  Logger().Info(std::string("[Velmorant.App.OnApplicationPause] Begin. pause: ") + TrueFalse(paused));
  const engine::DateTime now = engine::Runtime::Current().Clock().Now();
  if (paused) {
    _pausedTime = now;
  } else if (now.SecondsSince(_pausedTime) > kResumeActivateSeconds && IsInitialized()) {
    sdk::ISocial& social = AppPorts::Social();
    if (social.IsInitialized()) social.ActivateApp();
    if (Ads::AdManager::EnablePauseAd() && now.SecondsSince(_pausedTime) > kResumeAdSeconds) {
      // Sent before the ad manager is asked, so the prompt is recorded whatever comes of the
      // request.
      LaunchOps::AnalyticsSender::AdsInterstitialEvent().Prompt(kPausedPlacement);
      Ads::AdManager::ShowInterstitialByCondition([] {}, kPausedPlacement);
    }
  }
  Logger().Info("[Velmorant.App.OnApplicationPause] End");
}

// Scales the screen so that its shorter side gets the chosen length and the shape is kept. A
// screen whose shorter side is below that length stays at native size, so nothing is scaled up.
void App::SetResolution(ResolutionType type) {
  if (type == ResolutionType::Native) {
    SetResolutionNactive();
    return;
  }
  const int32_t shortSide = type == ResolutionType::_900 ? 900 : type == ResolutionType::_1080 ? 1080 : 720;
  const int32_t width = engine::Screen::Width();
  const int32_t height = engine::Screen::Height();
  const float ratio = static_cast<float>(height) / static_cast<float>(width);
  // Landscape: 1920x1080 at 720 has ratio 0.5625, so the width becomes 720 / 0.5625 = 1280. A
  // height of 0 would make the ratio 0, but the size test returns before the division.
  if (ratio < 1) {
    if (height < shortSide) {
      SetResolutionNactive();
      return;
    }
    engine::Screen::SetResolution(static_cast<int32_t>(static_cast<float>(shortSide) / ratio), shortSide);
  } else {
    if (width < shortSide) {
      SetResolutionNactive();
      return;
    }
    engine::Screen::SetResolution(shortSide, static_cast<int32_t>(ratio * static_cast<float>(shortSide)));
  }
}

void App::SetResolutionNactive() {
  // The headless screen's native size is its current size.
  engine::Screen::SetResolution(engine::Screen::Width(), engine::Screen::Height());
}

App* App::Instance() {
  return LiveApp();
}

bool App::IsInitialized() {
  const App* app = LiveApp();
  return app && app->_isInitialized;
}

void App::RegistDontDestroy() {
  GetGameObject().SetActive(true);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

// The routine belongs to the App object, not to the caller. With no live App the routine is
// dropped and an empty handle returned.
engine::RoutineHandle App::StartRoutine(engine::Routine routine) {
  App* app = LiveApp();
  if (!app) {
    engine::Runtime::Current().GetLog().Error("[Velmorant.App.StartRoutine] Stop. no app object");
    return {};
  }
  return app->engine::Behaviour::StartRoutine(std::move(routine));
}

void App::CancelRoutine(const engine::RoutineHandle& handle) {
  App* app = LiveApp();
  if (!app) {
    // Without an App only a handle that is still running is an error, so clearing empty or
    // finished slots during shutdown stays quiet.
    if (handle.IsRunning()) {
      engine::Runtime::Current().GetLog().Error("[Velmorant.App.CancelRoutine] Stop. no app object");
    }
    return;
  }
  app->StopRoutine(handle);
}

// The old routine is stopped before the new one starts, so the two don't overlap. With no live App
// the slot ends up empty.
engine::RoutineHandle App::SwapRoutine(engine::RoutineHandle& slot, engine::Routine routine) {
  ReleaseRoutine(slot);
  slot = StartRoutine(std::move(routine));
  return slot;
}

void App::ReleaseRoutine(engine::RoutineHandle& slot) {
  CancelRoutine(slot);
  slot = {};
}

engine::SystemLanguage App::Language() {
  engine::Runtime& runtime = engine::Runtime::Current();
  std::optional<engine::SystemLanguage>& language = runtime.Statics<LanguageState>().language;
  if (!language) {
    // The stored number may not name a language, so it is checked before the cast. The fallback is
    // cached for the run but not written back.
    const int32_t stored = runtime.Preferences().GetInt(kLanguageKey, static_cast<int32_t>(kDefaultLanguage));
    language = engine::IsDefinedSystemLanguage(stored) ? static_cast<engine::SystemLanguage>(stored)
                                                       : kDefaultLanguage;
  }
  return *language;
}

void App::SetLanguage(engine::SystemLanguage language) {
  // Choosing the current language again writes nothing and leaves the changed flag as it was.
  if (language == Language()) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.Statics<LanguageState>().language = language;
  runtime.Preferences().SetInt(kLanguageKey, static_cast<int32_t>(language));
  SetIsChangedLanguage(true);
}

bool App::IsChangedLanguage() {
  return engine::Runtime::Current().Preferences().GetInt(kChangedLanguageKey) == 1;
}

void App::SetIsChangedLanguage(bool changed) {
  engine::Runtime::Current().Preferences().SetInt(kChangedLanguageKey, changed ? 1 : 0);
}

engine::Event<>& App::OnChangedRemoteConfig() {
  return State().onChangedRemoteConfig;
}

bool App::IsInitedAppAnalytics() {
  return engine::Runtime::Current().Statics<AppAnalyticsState>().inited;
}

void App::SetIsInitedAppAnalytics(bool inited) {
  engine::Runtime::Current().Statics<AppAnalyticsState>().inited = inited;
}

}  // namespace Velmorant::Core
