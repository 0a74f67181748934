#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/services/app/SystemLanguage.h"

namespace Velmorant::Core {

// The app object of the boot scene: on creation it loads the user record, sets the log filter and
// the frame rate and claims the single instance. It also holds the app language setting, the
// app-analytics flag, and runs the timed routines of the static app services, which have no object
// of their own.
class App : public engine::Behaviour {
 public:
  static constexpr int32_t kTargetFrameRate = 60;

  // The live app object, or null.
  static App* Instance();
  // An app object exists and has passed its last set-up step.
  static bool IsInitialized();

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

  // Runs `routine` on the app object. Without a live app object: an error log and an empty handle.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  // Stops the routine; an empty or finished handle does nothing.
  static void CancelRoutine(const engine::RoutineHandle& handle);
  // Stops the routine held in `slot`, then starts `routine` and stores its handle there.
  static engine::RoutineHandle SwapRoutine(engine::RoutineHandle& slot, engine::Routine routine);
  // Stops the routine held in `slot` and clears it.
  static void ReleaseRoutine(engine::RoutineHandle& slot);

  // Activates the app object and keeps it across scene loads.
  void RegistDontDestroy();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isInitialized = false;
};

}  // namespace Velmorant::Core
