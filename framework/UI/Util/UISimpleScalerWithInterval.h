#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::UI::Util {

// Pulses the element along the curve, pausing between pulses for a random interval drawn from
// [_intervalMin, _intervalMax]; with a bound of 0 it never pauses. A curve without keys counts as
// none: the scale stays.
class UISimpleScalerWithInterval : public engine::Behaviour {
 public:
  enum class EState : int32_t { Scaling = 0, Interval = 1 };
  friend constexpr std::array<EState, 2> EnumValues(EState) { return {EState::Scaling, EState::Interval}; }

  EState State() const { return _state; }
  float Interval() const { return _interval; }

  template <class V>
  void VisitFields(V& v) {
    v("_scaleCurve", _scaleCurve);
    v("_scalingDuration", _scalingDuration);
    v("_intervalMin", _intervalMin);
    v("_intervalMax", _intervalMax);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::AnimationCurve _scaleCurve;
  float _scalingDuration = 1.0f;
  float _intervalMin = 0.0f;
  float _intervalMax = 0.0f;
  float _curScale = 1.0f;
  float _scaleTimer = 0.0f;
  float _interval = 0.0f;
  float _intervalTimer = 0.0f;
  engine::Vector3 _orgScale = engine::Vector3::One();
  EState _state = EState::Scaling;
};

}  // namespace Velmorant::UI::Util
