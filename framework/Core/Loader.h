#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/app/SystemLanguage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/Core/LogoInfo.h"

namespace Velmorant::Core {

// The loading scene the player sees while the app starts: the maker's logo (beside a partner's
// when the build has one), a fade, then a progress bar with a random loading picture. It waits for
// the app object, loads build index 1, lets the ad services use the rest of the bar to get an
// app-open ad and an interstitial ready, raises its load-complete event, offers the app-open ad by
// its gate and destroys itself. Its timers run on scaled frame time.
class Loader : public engine::Behaviour {
 public:
  static constexpr int32_t NextSceneIdx = 1;
  static constexpr float kBarSeconds = 5.0f;
  static constexpr float kAdWaitSeconds = 7.0f;
  static constexpr float kLogoSeconds = 1.0f;
  static constexpr float kBarStartWidth = 15.0f;
  static constexpr float kFinishSpeed = 5.0f;
  static constexpr float kTimeScaleLogSeconds = 5.0f;
  static constexpr const char* kLogoState = "Logo";
  static constexpr const char* kAppOpenEnableKey = "AOA_ENABLE";
  static constexpr const char* kVersionReportEvent = "last_promo_fail";

  struct LogoVelmorantOnly {
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    LogoInfo _velmorant;

    template <class V>
    void VisitFields(V& v) {
      v("_canvasGroup", _canvasGroup);
      v("_velmorant", _velmorant);
    }
  };

  struct LogoWithPartner {
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    LogoInfo _velmorant;
    LogoInfo _partner;

    template <class V>
    void VisitFields(V& v) {
      v("_canvasGroup", _canvasGroup);
      v("_velmorant", _velmorant);
      v("_partner", _partner);
    }
  };

  // Editor fields.
  engine::Ref<engine::ui::RectTransform> _loadingGauge;
  engine::Ref<engine::GameObject> _bar;
  engine::Ref<engine::ui::Image> _loadingMessage;
  std::vector<engine::ui::Sprite> _loadingMessageSprites;
  std::vector<engine::ui::Sprite> _loadingMessageSprites_kr;
  std::vector<engine::ui::Sprite> _loadingMessageSprites_jp;
  LogoVelmorantOnly _logoVelmorantOnly;
  LogoWithPartner _logoWithParnter;

  template <class V>
  void VisitFields(V& v) {
    v("_loadingGauge", _loadingGauge);
    v("_bar", _bar);
    v("_loadingMessage", _loadingMessage);
    v("_loadingMessageSprites", _loadingMessageSprites);
    v("_loadingMessageSprites_kr", _loadingMessageSprites_kr);
    v("_loadingMessageSprites_jp", _loadingMessageSprites_jp);
    v("_logoVelmorantOnly", _logoVelmorantOnly);
    v("_logoWithParnter", _logoWithParnter);
  }

  // Loading has finished (the load-complete event was raised).
  static bool IsDone();
  // The load-complete event: made on first use, raised once and then dropped (null from then on).
  static engine::Event<>* OnLoadComplete();
  // Replaces the event; none drops it.
  static void SetOnLoadComplete(std::optional<engine::Event<>> onLoadComplete);

  // The app-open gate: nothing at stage 1 or lower without the opt-in flag, nothing when the
  // remote-config row "AOA_ENABLE" is "0"; otherwise the app-open ad when one is available.
  static void ShowAppOpenAdIfAvailable();

  // The loading picture list for a language: Japanese, Korean, or the default one.
  const std::vector<engine::ui::Sprite>& LoadingMessageSprites(engine::SystemLanguage language) const;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Co_Start();
  engine::Routine CO_Loading(engine::Ref<engine::ui::CanvasGroup> group,
                             std::vector<engine::Ref<engine::Animator>> animators);
  void AfterProc();
  void UpdateBar(float barTimer);
  void ShowLoadingMessage();

  engine::Vector2 _barStartSize;
  engine::Vector2 _barEndSize;
};

}  // namespace Velmorant::Core
