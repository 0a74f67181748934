#pragma once

#include <array>
#include <cstdint>

#include "engine/world/animation/AnimationCurve.h"

namespace engine {

// A particle setting that is either one number or a curve over the particle's normalised age,
// scaled by a multiplier.
struct MinMaxCurve {
  enum class Mode : int32_t { Constant = 0, Curve = 1 };
  friend constexpr std::array<Mode, 2> EnumValues(Mode) { return {Mode::Constant, Mode::Curve}; }

  Mode mode = Mode::Constant;
  float constant = 0.0f;
  AnimationCurve curve;
  float curveMultiplier = 1.0f;

  static MinMaxCurve Constant(float value) { return {Mode::Constant, value, {}, 1.0f}; }
  static MinMaxCurve Of(AnimationCurve curve, float multiplier = 1.0f) {
    return {Mode::Curve, 0.0f, std::move(curve), multiplier};
  }

  float Evaluate(float time) const {
    return mode == Mode::Constant ? constant : curve.Evaluate(time) * curveMultiplier;
  }

  template <class V>
  void VisitFields(V& v) {
    v("mode", mode);
    v("constant", constant);
    v("curve", curve);
    v("curveMultiplier", curveMultiplier);
  }
};

}  // namespace engine
