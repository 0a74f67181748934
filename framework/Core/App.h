#pragma once

#include "engine/services/app/SystemLanguage.h"

namespace Velmorant::Core {

// The app object's language setting and its app-analytics flag (the rest of the app comes with the
// app services).
class App {
 public:
  App() = delete;

  // The display language. The first read takes the integer under "qr_l" of the key-value store
  // (English when absent or not a known language) and keeps it; later reads never touch the store.
  static engine::SystemLanguage Language();
  // A value other than the current one is kept, written under "qr_l" and marks the language as
  // changed; the current value writes nothing.
  static void SetLanguage(engine::SystemLanguage language);

  // "qr_cl" is 1.
  static bool IsChangedLanguage();
  static void SetIsChangedLanguage(bool changed);

  // The app-analytics SDK passed its dependency check; until then its handlers send nothing.
  static bool IsInitedAppAnalytics();
  static void SetIsInitedAppAnalytics(bool inited);
};

}  // namespace Velmorant::Core
