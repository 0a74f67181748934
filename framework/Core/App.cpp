#include "framework/Core/App.h"

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/User.h"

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

struct AppState {
  engine::Ref<App> singleton;
};

App* LiveApp() {
  App* app = engine::Runtime::Current().Statics<AppState>().singleton.Get();
  return app && !app->IsMarkedForDestroy() ? app : nullptr;
}

}  // namespace

void App::Awake() {
  User::Init();
  if (!BuildTools::BuildSetting::IS_DEV() && !BuildTools::BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
    engine::Runtime::Current().GetLog().SetReleaseFilter(true);
  }
  _isInitialized = false;
  engine::Runtime::Current().GetTime().SetTargetFrameRate(kTargetFrameRate);
  engine::Ref<App>& singleton = engine::Runtime::Current().Statics<AppState>().singleton;
  if (!singleton) {
    singleton = engine::Ref<App>(this);
  } else {
    Destroy(GetGameObject());
  }
}

void App::OnDestroy() {
  engine::Ref<App>& singleton = engine::Runtime::Current().Statics<AppState>().singleton;
  if (singleton.Get() == this) singleton.Reset();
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
    if (handle.IsRunning()) {
      engine::Runtime::Current().GetLog().Error("[Velmorant.App.CancelRoutine] Stop. no app object");
    }
    return;
  }
  app->StopRoutine(handle);
}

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
    const int32_t stored = runtime.Preferences().GetInt(kLanguageKey, static_cast<int32_t>(kDefaultLanguage));
    language = engine::IsDefinedSystemLanguage(stored) ? static_cast<engine::SystemLanguage>(stored)
                                                       : kDefaultLanguage;
  }
  return *language;
}

void App::SetLanguage(engine::SystemLanguage language) {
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

bool App::IsInitedAppAnalytics() {
  return engine::Runtime::Current().Statics<AppAnalyticsState>().inited;
}

void App::SetIsInitedAppAnalytics(bool inited) {
  engine::Runtime::Current().Statics<AppAnalyticsState>().inited = inited;
}

}  // namespace Velmorant::Core
