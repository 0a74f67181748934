#include "framework/Core/App.h"

#include <cstdint>
#include <optional>

#include "engine/core/Runtime.h"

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

}  // namespace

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
