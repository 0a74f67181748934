#pragma once

#include <cstdint>

#include "engine/math/Easing.h"
#include "engine/math/Vector3.h"

namespace Velmorant::Util {

// Number helpers: parity, clamping, clamped interpolation, repetition, division with remainder,
// squared distance, the quadratic Bézier point, a clamped inverse interpolation and an integer
// power.
class MathUtil {
 public:
  static constexpr double PI_HALF = engine::easing::kHalfPi;
  static constexpr double TAU = engine::easing::kTau;
  static constexpr double PHI = 1.618033988749895;
  static constexpr double SQRT2 = 1.4142135623730951;

  static constexpr bool IsOdd(int32_t n) { return (n & 1) != 0; }
  static constexpr bool IsOdd(uint32_t n) { return (n & 1u) != 0; }
  static constexpr bool IsOdd(int64_t n) { return (n & 1) != 0; }
  static constexpr bool IsOdd(uint64_t n) { return (n & 1u) != 0; }

  // The lower bound is tested first, so min wins when min > max.
  template <class N>
  static constexpr N Clamp(N value, N min, N max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr double Clamp01(double x) { return Clamp(x, 0.0, 1.0); }

  // t clamped to [0, 1]; b − a in the integer type, the product in the precision of t, the result
  // truncated toward zero and saturated to the integer type.
  static int32_t Lerp(int32_t a, int32_t b, float t);
  static int32_t Lerp(int32_t a, int32_t b, double t);
  static int64_t Lerp(int64_t a, int64_t b, float t);
  static int64_t Lerp(int64_t a, int64_t b, double t);
  static double Lerp(double a, double b, double t);

  // t − floor(t / length) · length, clamped to [0, length]; 0 for a length of 0.
  static double Repeat(double t, double length);
  static double PingPong(double t, double length);
  // PingPong when mirrored, else Repeat, truncated; 0 for a length of 0.
  static int32_t Repeat(int32_t point, int32_t length, bool isMirror);
  static int64_t Repeat(int64_t point, int64_t length, bool isMirror);

  // Integers: truncating quotient, remainder with the sign of a; a divisor of 0 gives quotient 0
  // and remainder a; a divisor of −1 gives −a (the smallest value stays itself) and remainder 0.
  // Floating point: floor division, the remainder with the sign of b.
  static int32_t DivRem(int32_t a, int32_t b, int32_t& remainder);
  static uint32_t DivRem(uint32_t a, uint32_t b, uint32_t& remainder);
  static int64_t DivRem(int64_t a, int64_t b, int64_t& remainder);
  static uint64_t DivRem(uint64_t a, uint64_t b, uint64_t& remainder);
  static float DivRem(float a, float b, float& remainder);
  static double DivRem(double a, double b, double& remainder);

  static float SqrDistance(engine::Vector3 a, engine::Vector3 b);
  // start · u² + middle · 2uf + end · f² with u = 1 − f; f is not clamped.
  static engine::Vector3 Calc_Bezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                     float factor);
  static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
  static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);
  // 1 for pow ≤ 0; else the product in unsigned 32-bit arithmetic, read back as a signed value.
  static int32_t PowInt(int32_t value, int32_t pow);
};

}  // namespace Velmorant::Util
