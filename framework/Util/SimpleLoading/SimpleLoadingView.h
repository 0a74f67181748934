#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util/SimpleLoading/SimpleLoadingSettings.h"

namespace Velmorant::Util {

// The curtain template's component: a full-screen cover that fades in and out with an optional
// picture, and a partial cover with a spinning icon. At most one of the two is visible.
class SimpleLoadingView : public engine::Behaviour {
 public:
  struct ScreenInfo {
    engine::Ref<engine::GameObject> Self;
    engine::Ref<engine::ui::CanvasGroup> CanvasGroup;
    engine::Ref<engine::ui::Image> Dimd;
    engine::Ref<engine::ui::Image> Thumbnail;
    engine::Ref<engine::ui::RectTransform> ThumbnailRtf;

    // Content references live in a component's own fields: the view lists these as
    // "<cover>.Self" and so on.
    template <class V>
    void VisitAs(V& v, const std::string& prefix) {
      v(prefix + ".Self", Self);
      v(prefix + ".CanvasGroup", CanvasGroup);
      v(prefix + ".Dimd", Dimd);
      v(prefix + ".Thumbnail", Thumbnail);
      v(prefix + ".ThumbnailRtf", ThumbnailRtf);
    }
  };

  void Init(std::shared_ptr<const SimpleLoadingSettings> settings);
  void ShowFullOfScreen(std::function<void()> doneCallback);
  void HideFullOfScreen(std::function<void()> doneCallback);
  void ShowPartsOfScreen();
  void HidePartsOfScreen();

  bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
  bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }
  float IconAngle() const { return _rotZ_partsOfScreenIcon; }

  template <class V>
  void VisitFields(V& v) {
    _fullOfScreen.VisitAs(v, "_fullOfScreen");
    _partsOfScreen.VisitAs(v, "_partsOfScreen");
  }

 private:
  engine::Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
  engine::Routine Co_RotatePartsOfScreenIcon();
  engine::Routine Co_HeartBeatPartsOfScreenIcon();
  // Stops a running fade and calls the callback it was started with.
  void CutFade();
  static void SetActive(const ScreenInfo& info, bool active);

  ScreenInfo _fullOfScreen;
  ScreenInfo _partsOfScreen;
  std::shared_ptr<const SimpleLoadingSettings> _settings;
  std::function<void()> _doneCallback_fullOfScreen;
  engine::RoutineHandle _coFullOfScreen;
  engine::RoutineHandle _coPartsOfScreen;
  float _rotZ_partsOfScreenIcon = 0.0f;
  bool _isVisibleFullOfScreen = false;
  bool _isVisiblePartsOfScreen = false;
};

}  // namespace Velmorant::Util
