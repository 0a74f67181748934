/*
 * Maps progress t to eased progress with stateless functions, one pair of In and Out forms per
 * curve. Up to rounding, each Out form is its In form reversed in both time and value: Out(t) = 1
 * - In(1 - t). A change to one of a pair therefore needs the matching change in the other.
 */
#pragma once

#include <cmath>

namespace engine::easing {

// The classic easing functions over t in [0, 1], unclamped (a t outside the range extrapolates).
// Powers, sines and exponentials are computed in double precision and returned as floats; the
// constants of the back, elastic and bounce forms are single-precision values.
inline constexpr double kHalfPi = 1.5707963267948966;
inline constexpr double kTau = 6.283185307179586;

namespace detail {
// Rounded to float first and then widened; a plain double literal would give slightly different
// results.
constexpr double kBack = static_cast<double>(1.70158f);
constexpr double kBackPlusOne = static_cast<double>(2.70158f);
// A quarter of the period, which puts the sine at -1 where the elastic curves must meet their end
// exactly: ElasticIn(1) = 1 and ElasticOut(0) = 0.
constexpr double kElasticShift = static_cast<double>(0.075f);
constexpr double kElasticPeriod = static_cast<double>(0.3f);
}  // namespace detail

inline float Linear(float t) {
  return t;
}
inline float SineIn(float t) {
  return static_cast<float>(1.0 - std::cos(t * kHalfPi));
}
inline float SineOut(float t) {
  return static_cast<float>(std::sin(t * kHalfPi));
}
inline float QuadIn(float t) {
  return static_cast<float>(double{t} * t);
}
inline float QuadOut(float t) {
  return static_cast<float>(-double{t} * (t - 2.0));
}
inline float CubicIn(float t) {
  return static_cast<float>(std::pow(double{t}, 3));
}
inline float CubicOut(float t) {
  return static_cast<float>(std::pow(t - 1.0, 3) + 1.0);
}
inline float QuartIn(float t) {
  return static_cast<float>(std::pow(double{t}, 4));
}
inline float QuartOut(float t) {
  // An even power loses the sign of t - 1, so it is subtracted from 1; the odd powers keep it and
  // are added.
  return static_cast<float>(1.0 - std::pow(t - 1.0, 4));
}
inline float QuintIn(float t) {
  return static_cast<float>(std::pow(double{t}, 5));
}
inline float QuintOut(float t) {
  return static_cast<float>(std::pow(t - 1.0, 5) + 1.0);
}
inline float ExpoIn(float t) {
  // Starts at 2^-10, about 0.001, rather than at 0; ExpoOut ends the same distance short of 1.
  return static_cast<float>(std::pow(2.0, 10.0 * (t - 1.0)));
}
inline float ExpoOut(float t) {
  return static_cast<float>(1.0 - std::pow(2.0, -10.0 * t));
}
inline float CircIn(float t) {
  return static_cast<float>(1.0 - std::sqrt(1.0 - double{t} * t));
}
inline float CircOut(float t) {
  const double u = t - 1.0;
  return static_cast<float>(std::sqrt(1.0 - u * u));
}
inline float BackIn(float t) {
  const double d = t;
  // Negative until t is about 0.63, which makes the pull back: t = 0.5 gives about -0.088.
  return static_cast<float>(d * d * (detail::kBackPlusOne * d - detail::kBack));
}
inline float BackOut(float t) {
  const double u = t - 1.0;
  return static_cast<float>(u * u * (detail::kBackPlusOne * u + detail::kBack) + 1.0);
}
inline float ElasticIn(float t) {
  const double u = t - 1.0;
  return static_cast<float>(-std::pow(2.0, 10.0 * u) *
                            std::sin(kTau * (u - detail::kElasticShift) / detail::kElasticPeriod));
}
inline float ElasticOut(float t) {
  const double d = t;
  return static_cast<float>(
      std::pow(2.0, -10.0 * d) * std::sin(kTau * (d - detail::kElasticShift) / detail::kElasticPeriod) + 1.0);
}
// Four arcs of one parabola, each shifted to its own low point (0, 0.75, 0.9375, 0.984375) and
// rising to about 1 where the next begins. At t = 0.545455 the second arc is at its lowest, 0.75.
inline float BounceOut(float t) {
  constexpr float k = 7.5625f;
  if (t < 0.363636f) return k * t * t;
  if (t < 0.727273f) {
    const float s = t - 0.545455f;
    return k * s * s + 0.75f;
  }
  if (t < 0.909091f) {
    const float s = t - 0.818182f;
    return k * s * s + 0.9375f;
  }
  const float s = t - 0.954545f;
  return k * s * s + 0.984375f;
}
inline float BounceIn(float t) {
  return 1.0f - BounceOut(1.0f - t);
}

}  // namespace engine::easing
