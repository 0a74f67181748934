#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/LogLevel.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/services/app/SystemLanguage.h"
#include "engine/services/time/DateTime.h"

namespace Velmorant::Core {

// The app object of the boot scene: on creation it loads the user record, sets the log filter and
// the frame rate, claims the single instance and hooks the log; its start routine brings the
// outside services and the framework's own up one frame apart and then marks the app initialised.
// It also holds the app language setting, the app-analytics flag, the pause and resume handling,
// and runs the timed routines of the static app services, which have no object of their own.
class App : public engine::Behaviour {
 public:
  static constexpr int32_t kTargetFrameRate = 60;
  static constexpr float kRemoteConfigBudgetSeconds = 5.0f;
  static constexpr float kAppAnalyticsBudgetSeconds = 15.0f;
  // A resume this long after the pause (or longer) re-activates the app in the social service.
  static constexpr double kResumeActivateSeconds = 5.0;
  // ... and this long asks for the pause interstitial, when the ad manager's switch is on.
  static constexpr double kResumeAdSeconds = 90.0;
  static constexpr const char* kPausedPlacement = "paused";
  static constexpr const char* kInvalidVersionEvent = "invalid_ver";

  enum class ResolutionType { Native = 0, _720 = 1, _900 = 2, _1080 = 3 };

  template <class V>
  void VisitFields(V& /*v*/) {}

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

  // Raised by the remote-config step when an answer changed a row, also after the step gave up.
  static engine::Event<>& OnChangedRemoteConfig();

  // The application version text.
  static std::string AppFootTail();

  // Activates the app object and keeps it across scene loads.
  void RegistDontDestroy();

  // A resolution preset: the short side becomes 720, 900 or 1080 pixels unless the screen is
  // smaller; Native keeps the current size.
  static void SetResolution(ResolutionType type);

  // Release builds only: a version text of three parts ending in "0" passes; any other sends
  // "invalid_ver" with the text and quits the application. Development builds always pass.
  static bool CheckVersion();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  engine::Routine Co_Start();
  static void InitAttribution();
  static void InitSocial();
  engine::Routine Co_InitStatics();
  static void InitAudioManager();
  static void InitAnalytics();
  engine::Routine Co_InitAdManager();
  static void SetAdvertiserTrackingEnabled(bool enabled);
  static void UpdateRemoteConfigWithGameStats();
  engine::Routine Co_UpdateRemoteConfigWithLiveOps();
  static void Co_InitMobileNotification();
  static void LoadAppOpenAd();
  engine::Routine InitAppAnalytics();
  static void SetResolutionNactive();

  void InitErrorSender();
  void LogMessageReceiver(const std::string& condition, const std::string& stackTrace, engine::LogLevel type);

  bool _isInitialized = false;
  bool _hooked = false;
  engine::DateTime _pausedTime;
};

}  // namespace Velmorant::Core
