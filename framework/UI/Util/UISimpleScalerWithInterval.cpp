/*
 * Alternates between two states: Scaling plays the curve over the resting scale taken at start,
 * and Interval waits with the scale untouched. Each state keeps its own timer.
 */
#include "framework/UI/Util/UISimpleScalerWithInterval.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UI::Util {

void UISimpleScalerWithInterval::Start() {
  _scaleTimer = 0.0f;
  // Both bounds must be above 0; otherwise the interval stays 0 and Update never leaves Scaling.
  _interval = _intervalMin > 0.0f && _intervalMax > 0.0f
                  ? engine::Runtime::Current().Random().Range(_intervalMin, _intervalMax)
                  : 0.0f;
  _intervalTimer = 0.0f;
  _orgScale = GetTransform().LocalScale();
}

void UISimpleScalerWithInterval::Update() {
  engine::Runtime& runtime = engine::Runtime::Current();
  const float deltaTime = runtime.GetTime().DeltaTime();
  if (_state == EState::Scaling) {
    if (_scaleCurve.Keys().empty()) return;
    _curScale = _scaleCurve.Evaluate(_scaleTimer / _scalingDuration);
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _scaleTimer += deltaTime;
    if (_scaleTimer >= _scalingDuration) {
      // Carrying the overshoot into the next pulse keeps the rhythm independent of frame length.
      _scaleTimer -= _scalingDuration;
      if (_interval > 0.0f) _state = EState::Interval;
    }
    return;
  }
  _intervalTimer += deltaTime;
  if (_intervalTimer >= _interval) {
    _intervalTimer -= _interval;
    // Draws the length of the next pause, not of the one just ended.
    _interval = runtime.Random().Range(_intervalMin, _intervalMax);
    _state = EState::Scaling;
  }
}

}  // namespace Velmorant::UI::Util
