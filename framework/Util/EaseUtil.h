#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Easing.h"
#include "engine/world/animation/AnimationCurve.h"
#include "engine/world/animation/Keyframe.h"
#include "framework/Util/MathUtil.h"

namespace Velmorant::Util {

enum class EaseType : int32_t {
  Linear = 0,
  SineIn = 1,
  SineOut = 2,
  QuadIn = 3,
  QuadOut = 4,
  CubicIn = 5,
  CubicOut = 6,
  QuartIn = 7,
  QuartOut = 8,
  QuintIn = 9,
  QuintOut = 10,
  ExpoIn = 11,
  ExpoOut = 12,
  CircIn = 13,
  CircOut = 14,
  BackIn = 15,
  BackOut = 16,
  ElasticIn = 17,
  ElasticOut = 18,
  BounceIn = 19,
  BounceOut = 20
};

// The easing functions by name and by EaseType, their blends, and their sampling into a curve.
class EaseUtil {
 public:
  using Function = float (*)(float);

  static constexpr double PI_HALF = MathUtil::PI_HALF;
  static constexpr double TAU = MathUtil::TAU;

  static float Linear(float t) { return engine::easing::Linear(t); }
  static float SineIn(float t) { return engine::easing::SineIn(t); }
  static float SineOut(float t) { return engine::easing::SineOut(t); }
  static float QuadIn(float t) { return engine::easing::QuadIn(t); }
  static float QuadOut(float t) { return engine::easing::QuadOut(t); }
  static float CubicIn(float t) { return engine::easing::CubicIn(t); }
  static float CubicOut(float t) { return engine::easing::CubicOut(t); }
  static float QuartIn(float t) { return engine::easing::QuartIn(t); }
  static float QuartOut(float t) { return engine::easing::QuartOut(t); }
  static float QuintIn(float t) { return engine::easing::QuintIn(t); }
  static float QuintOut(float t) { return engine::easing::QuintOut(t); }
  static float ExpoIn(float t) { return engine::easing::ExpoIn(t); }
  static float ExpoOut(float t) { return engine::easing::ExpoOut(t); }
  static float CircIn(float t) { return engine::easing::CircIn(t); }
  static float CircOut(float t) { return engine::easing::CircOut(t); }
  static float BackIn(float t) { return engine::easing::BackIn(t); }
  static float BackOut(float t) { return engine::easing::BackOut(t); }
  static float ElasticIn(float t) { return engine::easing::ElasticIn(t); }
  static float ElasticOut(float t) { return engine::easing::ElasticOut(t); }
  static float BounceIn(float t) { return engine::easing::BounceIn(t); }
  static float BounceOut(float t) { return engine::easing::BounceOut(t); }

  // In EaseType order.
  static constexpr std::array<Function, 21> Functions = {
      &Linear,  &SineIn,   &SineOut, &QuadIn,    &QuadOut,    &CubicIn,  &CubicOut,
      &QuartIn, &QuartOut, &QuintIn, &QuintOut,  &ExpoIn,     &ExpoOut,  &CircIn,
      &CircOut, &BackIn,   &BackOut, &ElasticIn, &ElasticOut, &BounceIn, &BounceOut};

  // A type outside the enumeration is a programming error.
  static float Interpolate(EaseType type, float t) { return Functions[static_cast<size_t>(type)](t); }
  // A over the first half, B over the second.
  static float Interpolate(EaseType typeA, EaseType typeB, float t);
  // A up to p, B after it.
  static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

  // Replaces the curve's keys with keyCount (at least 2) samples: keys 0 to n − 2 at times i / n,
  // the last at time 1, each with `weightedMode`. Nothing without a curve.
  static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType type, uint16_t keyCount,
                               engine::WeightedMode weightedMode = engine::WeightedMode::None);
  static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB,
                               uint16_t keyCount,
                               engine::WeightedMode weightedMode = engine::WeightedMode::None);
  static void ToAnimationCurve(engine::AnimationCurve* curve, EaseType typeA, EaseType typeB, float p,
                               uint16_t keyCount,
                               engine::WeightedMode weightedMode = engine::WeightedMode::None);

 private:
  template <class F>
  static void Sample(engine::AnimationCurve* curve, uint16_t keyCount, engine::WeightedMode weightedMode,
                     F f);
};

}  // namespace Velmorant::Util
