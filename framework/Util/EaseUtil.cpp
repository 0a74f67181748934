/*
 * Joins two easings into one and samples easings into animation curves. The ToAnimationCurve
 * overloads differ only in the function they pass to Sample, which builds the keys.
 */
#include "framework/Util/EaseUtil.h"

#include <algorithm>
#include <vector>

namespace Velmorant::Util {

// Each half stretches its share of t to 0..1 and shrinks the result to half height: t = 0.75 gives
// B(0.5) / 2 + 0.5.
float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t) {
  if (t < 0.5f) return Interpolate(typeA, 2 * t) / 2;
  return Interpolate(typeB, 2 * t - 1) / 2 + 0.5f;
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
  // For t from 0 up, p = 0 skips this branch and its division. With p = 0.25, t = 0.5 goes on to
  // B(1/3) * 0.75 + 0.25.
  if (t < p) return Interpolate(typeA, t / p) * p;
  return Interpolate(typeB, (t - p) / (1 - p)) * (1 - p) + p;
}

template <class F>
void EaseUtil::Sample(engine::AnimationCurve* curve, uint16_t keyCount, engine::WeightedMode weightedMode,
                      F f) {
  if (curve == nullptr) return;
  const int32_t n = std::max<int32_t>(keyCount, 2);
  std::vector<engine::Keyframe> keys(n);
  for (int32_t i = 0; i < n; ++i) {
    // Four keys fall at 0, 0.25, 0.5 and 1; without the special case the last would stop at 0.75.
    const float time = i == n - 1 ? 1.0f : static_cast<float>(i) / static_cast<float>(n);
    keys[i].time = time;
    keys[i].value = f(time);
    keys[i].weightedMode = weightedMode;
  }
  curve->SetKeys(std::move(keys));
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType type, uint16_t keyCount,
                                engine::WeightedMode weightedMode) {
  Sample(curve, keyCount, weightedMode, [type](float t) { return Interpolate(type, t); });
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB,
                                uint16_t keyCount, engine::WeightedMode weightedMode) {
  Sample(curve, keyCount, weightedMode, [=](float t) { return Interpolate(typeA, typeB, t); });
}

void EaseUtil::ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                                uint16_t keyCount, engine::WeightedMode weightedMode) {
  Sample(curve, keyCount, weightedMode, [=](float t) { return Interpolate(typeA, typeB, t, p); });
}

}  // namespace Velmorant::Util
