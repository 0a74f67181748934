#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::UI::Popup {

// Fades and scales a popup's parts in or out: group alphas and image alphas run linearly from the
// begin to the end value over the duration, the listed objects' scales along the show or hide curve
// (a curve without keys leaves the scales until the end). Show acts only when no state was set yet
// or the director is hidden, Hide only when none was set or it is shown; each restarts the sequence.
// An interrupted sequence's callback is not called.
class ShowHideDirector : public engine::Behaviour {
 public:
  void Show(engine::Action<> doneCallback, bool isImmediately);
  void Hide(engine::Action<> doneCallback, bool isImmediately);
  void SetDuration(float duration) { _duration = duration; }

  bool IsShown() const { return _isShown; }
  // Only sets the flag.
  void SetIsShown(bool shown) { _isShown = shown; }

  template <class V>
  void VisitFields(V& v) {
    v("_canvasGroupList", _canvasGroupList);
    v("_rawImageList", _rawImageList);
    v("_imageList", _imageList);
    v("_transforms", _transforms);
    v("_duration", _duration);
    v("_curveForShow", _curveForShow);
    v("_curveForHide", _curveForHide);
  }

 private:
  void Direct(bool show, engine::Action<> doneCallback, bool isImmediately);
  engine::Routine Co_Directing(bool show, engine::Action<> doneCallback);
  void ApplyAlpha(float alpha);
  void ApplyScale(float scale);

  std::vector<engine::Ref<engine::ui::CanvasGroup>> _canvasGroupList;
  std::vector<engine::Ref<engine::ui::RawImage>> _rawImageList;
  std::vector<engine::Ref<engine::ui::Image>> _imageList;
  std::vector<engine::Ref<engine::GameObject>> _transforms;
  float _duration = 0.0f;
  engine::AnimationCurve _curveForShow;
  engine::AnimationCurve _curveForHide;
  engine::RoutineHandle _coDirecting;
  // Called and cleared when a running sequence is stopped; nothing fills it.
  engine::Action<> _doneCallback;
  bool _isSetToIsShown = false;
  bool _isShown = false;
};

}  // namespace Velmorant::UI::Popup
