/*
 * Moves a popup's parts between hidden and shown. Show and Hide drop a request for the state
 * already set and pass others to Direct, which records the new state, stops a running routine and
 * then applies the end values at once or starts a routine that does so over time. The recorded
 * state is thus the goal, not the progress.
 */
#include "framework/UI/Popup/ShowHideDirector.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"

namespace Velmorant::UI::Popup {

void ShowHideDirector::Show(engine::Action<> doneCallback, bool isImmediately) {
  // Until a first request is recorded, the initial _isShown counts for nothing and the call goes
  // through. A dropped request doesn't call its callback.
  if (_isSetToIsShown && _isShown) return;
  Direct(true, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Hide(engine::Action<> doneCallback, bool isImmediately) {
  if (_isSetToIsShown && !_isShown) return;
  Direct(false, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Direct(bool show, engine::Action<> doneCallback, bool isImmediately) {
  _isSetToIsShown = true;
  _isShown = show;
  if (_coDirecting.IsRunning()) {
    StopRoutine(_coDirecting);
    if (_doneCallback) std::exchange(_doneCallback, engine::Action<>())();
  }
  _coDirecting = engine::RoutineHandle();
  if (isImmediately) {
    ApplyAlpha(show ? 1.0f : 0.0f);
    ApplyScale(show ? 1.0f : 0.0f);
    // Runs before Show or Hide returns.
    if (doneCallback) doneCallback();
    return;
  }
  _coDirecting = StartRoutine(Co_Directing(show, std::move(doneCallback)));
}

engine::Routine ShowHideDirector::Co_Directing(bool show, engine::Action<> doneCallback) {
  const float begin = show ? 0.0f : 1.0f;
  const float end = show ? 1.0f : 0.0f;
  const engine::AnimationCurve& curve = show ? _curveForShow : _curveForHide;
  // With a duration of 0 the body never runs, so nothing is divided by zero and the end values
  // follow at once.
  for (float timer = 0.0f; timer < _duration; timer += engine::Runtime::Current().GetTime().DeltaTime()) {
    const float t = timer / _duration;
    ApplyAlpha(begin + t * (end - begin));
    // Both curves give progress: on hiding, a curve value of 0.25 yields 1 + 0.25 * (0 - 1) =
    // 0.75.
    if (!curve.Keys().empty()) ApplyScale(begin + curve.Evaluate(t) * (end - begin));
    co_await engine::WaitForNextFrame();
  }
  // The loop stops before t reaches 1, so the exact end values are set here.
  ApplyAlpha(end);
  ApplyScale(end);
  if (doneCallback) doneCallback();
}

void ShowHideDirector::ApplyAlpha(float alpha) {
  for (const auto& group : _canvasGroupList) {
    if (group) group->SetAlpha(alpha);
  }
  for (const auto& image : _rawImageList) {
    if (!image) continue;
    engine::ui::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
  }
  for (const auto& image : _imageList) {
    if (!image) continue;
    engine::ui::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
  }
}

void ShowHideDirector::ApplyScale(float scale) {
  for (const auto& object : _transforms) {
    if (object) object->GetTransform().SetLocalScale({scale, scale, scale});
  }
}

}  // namespace Velmorant::UI::Popup
