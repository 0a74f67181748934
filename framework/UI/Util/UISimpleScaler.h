#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::UI::Util {

// Pulses the element: each frame its resting scale times min + curve(time ÷ duration) × (max − min),
// the time wrapping at the duration. A curve without keys counts as none: the scale stays.
class UISimpleScaler : public engine::Behaviour {
 public:
  float MinScale() const { return _minScale; }
  // Only stores: the pulse keeps the range it took at start.
  void SetMinScale(float scale) { _minScale = scale; }
  float MaxScale() const { return _maxScale; }
  void SetMaxScale(float scale) { _maxScale = scale; }

  template <class V>
  void VisitFields(V& v) {
    v("_scaleCurve", _scaleCurve);
    v("_minScale", _minScale);
    v("_maxScale", _maxScale);
    v("_scalingDuration", _scalingDuration);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::AnimationCurve _scaleCurve;
  float _minScale = 0.0f;
  float _maxScale = 0.0f;
  float _scalingDuration = 1.0f;
  float _curScale = 1.0f;
  float _scaleDist = 0.0f;
  float _timer = 0.0f;
  engine::Vector3 _orgScale = engine::Vector3::One();
};

}  // namespace Velmorant::UI::Util
