#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::Util::STM {

// The one toast: a text that rises into view over 0.25 s, holds for 2 s and rises out while fading
// over 0.25 s. A new message replaces the one on screen; the replaced one's callback never runs.
class SimpleToastMessageItemView : public engine::Behaviour {
 public:
  void Init(const engine::ui::Sprite& bgSprite, engine::ui::Color bgColor,
            std::shared_ptr<const engine::ui::Font> fontAsset,
            std::shared_ptr<const engine::Material> fontMaterial);
  void Show(std::string message, std::function<void()> doneCallback);
  void SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
               std::shared_ptr<const engine::Material> fontMaterial);
  bool IsShowing() const { return _coShow.IsRunning(); }

  template <class V>
  void VisitFields(V& v) {
    v("_imageBg", _imageBg);
    v("_tmpMessage", _tmpMessage);
    v("_canvasGroup", _canvasGroup);
    v("_curve", _curve);
    v("_rtfSelf", _rtfSelf);
  }

 private:
  engine::Routine Co_Show(std::function<void()> doneCallback);
  engine::Routine Rise(engine::Vector2 from, engine::Vector2 to, bool fadeIn);

  engine::Ref<engine::ui::Image> _imageBg;
  engine::Ref<engine::ui::Text> _tmpMessage;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::AnimationCurve _curve;
  engine::Ref<engine::ui::RectTransform> _rtfSelf;
  engine::RoutineHandle _coShow;
};

}  // namespace Velmorant::Util::STM
