/*
 * Start records the resting scale and range that Update then uses each frame to scale along the
 * curve.
 */
#include "framework/UI/Util/UISimpleScaler.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UI::Util {

void UISimpleScaler::Start() {
  _timer = 0.0f;
  _curScale = _minScale;
  _scaleDist = _maxScale - _minScale;
  _orgScale = GetTransform().LocalScale();
}

void UISimpleScaler::Update() {
  if (_scaleCurve.Keys().empty()) return;
  // With min 0.8, max 1.2 and a curve value of 0.5, the factor is 1.0.
  _curScale = _scaleCurve.Evaluate(_timer / _scalingDuration) * _scaleDist + _minScale;
  GetTransform().SetLocalScale(_orgScale * _curScale);
  _timer += engine::Runtime::Current().GetTime().DeltaTime();
  if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

}  // namespace Velmorant::UI::Util
