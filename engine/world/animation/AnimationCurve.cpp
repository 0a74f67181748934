/*
 * Keeps keys sorted by time and evaluates the segment around a given time. Evaluate finds the two
 * neighbouring keys, then picks one of three forms: a held value, a weighted Bézier solved
 * numerically, or a plain Hermite polynomial. Both ways of adding keys keep the order, which the
 * binary searches rely on.
 */
#include "engine/world/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Weighted(WeightedMode mode, WeightedMode side) {
  // The modes are bit flags: Both (3) shares a bit with In (1) and with Out (2), None with
  // neither.
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(side)) != 0;
}

// The segment a → b as a cubic Bézier in (time, value): solve its time polynomial for the
// parameter at `time` (it rises monotonically for weights in [0, 1]), then read the value there.
float EvaluateWeighted(const Keyframe& a, const Keyframe& b, float time) {
  const double span = double{b.time} - a.time;
  const double wOut =
      Weighted(a.weightedMode, WeightedMode::Out) ? std::clamp(a.outWeight, 0.0f, 1.0f) : 1.0 / 3.0;
  const double wIn =
      Weighted(b.weightedMode, WeightedMode::In) ? std::clamp(b.inWeight, 0.0f, 1.0f) : 1.0 / 3.0;
  const double x1 = wOut, x2 = 1.0 - wIn;  // control times as shares of the span
  // A control point lies on the tangent line, at the weight's share of the span: value 1, weight
  // 0.5, span 2 and slope 3 give 1 + 0.5 * 2 * 3 = 4.
  const double y0 = a.value, y1 = a.value + wOut * span * a.outTangent;
  const double y2 = b.value - wIn * span * b.inTangent, y3 = b.value;
  const double target = (time - a.time) / span;
  auto bezier = [](double p0, double p1, double p2, double p3, double s) {
    const double u = 1.0 - s;
    return u * u * u * p0 + 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s * p3;
  };
  // Bisection, with the time share itself as first guess. With both weights at 1/3 the time
  // polynomial is just s, so that guess already fits; otherwise each round halves the bracket, and
  // 60 rounds bound the work.
  double low = 0.0, high = 1.0, s = target;
  for (int i = 0; i < 60; ++i) {
    const double x = bezier(0.0, x1, x2, 1.0, s);
    if (std::abs(x - target) < 1e-9) break;
    (x < target ? low : high) = s;
    s = (low + high) / 2;
  }
  return static_cast<float>(bezier(y0, y1, y2, y3, s));
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  _keys = std::move(keys);
  // Stable, so keys with equal times stay in the order given; AddKey likewise puts a key after
  // those at its time.
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                                   [](float time, const Keyframe& k) { return time < k.time; });
  _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The first key strictly after the time, so the span is above 0 even with duplicates: for keys
  // at 0, 1, 1, 2 and time 1, the segment runs from the second key at 1 to the key at 2.
  const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                      [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(right - 1);
  const Keyframe& b = *right;
  // Must come before the polynomials, where an infinite slope times a zero factor would give NaN.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  if (Weighted(a.weightedMode, WeightedMode::Out) || Weighted(b.weightedMode, WeightedMode::In)) {
    return EvaluateWeighted(a, b, time);
  }
  const float span = b.time - a.time;
  // Slopes are per unit of time, hence the factor span. Halfway (s = 0.5) each value counts 0.5
  // and the slopes count 0.125 and -0.125 times the span.
  const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
