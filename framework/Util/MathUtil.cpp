/*
 * Implements the number helpers, with the integer and floating overloads sharing templates for
 * interpolation and division. Integer results computed in floating point pass through SaturateTo
 * before they are returned. The functions keep no state, so the calls are independent of each
 * other.
 */
#include "framework/Util/MathUtil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace Velmorant::Util {

namespace {

template <class I, class F>
I SaturateTo(F whole) {
  // Converting NaN or an out-of-range value to an integer is undefined in C++, so both are dealt
  // with before the cast.
  if (std::isnan(whole)) return 0;
  constexpr F kMin = static_cast<F>(std::numeric_limits<I>::min());
  constexpr F kMax = static_cast<F>(std::numeric_limits<I>::max());
  if (whole <= kMin) return std::numeric_limits<I>::min();
  // The test must be ">=": as a float, the int32_t maximum rounds up to 2147483648, which no
  // longer fits the type.
  if (whole >= kMax) return std::numeric_limits<I>::max();
  return static_cast<I>(whole);
}

template <class I, class F>
I LerpInt(I a, I b, F t) {
  t = std::clamp(t, F{0}, F{1});
  // The difference may overflow the integer type: take it in unsigned arithmetic, as the type's
  // own wrapping subtraction would.
  using U = std::make_unsigned_t<I>;
  const I gap = static_cast<I>(static_cast<U>(b) - static_cast<U>(a));
  // Truncation goes toward zero: 10 to 20 at 0.25 gives 12, and 0 to -5 at 0.5 gives -2.
  return SaturateTo<I>(std::trunc(static_cast<F>(a) + static_cast<F>(gap) * t));
}

template <class I>
I DivRemInt(I a, I b, I& remainder) {
  if (b == 0) {
    remainder = a;
    return 0;
  }
  if constexpr (std::is_signed_v<I>) {
    // Dividing the smallest value by -1 overflows, so this divisor never reaches the division
    // below.
    if (b == -1) {
      remainder = 0;
      return a == std::numeric_limits<I>::min() ? a : -a;
    }
  }
  const I quotient = a / b;
  // For -7 and 2 the quotient is -3 and the remainder -1.
  remainder = a - quotient * b;
  return quotient;
}

template <class F>
F DivRemFloat(F a, F b, F& remainder) {
  // Floor instead of truncation: -7 and 2 give -4 and remainder 1.
  const F quotient = std::floor(a / b);
  remainder = a - quotient * b;
  return quotient;
}

}  // namespace

int32_t MathUtil::Lerp(int32_t a, int32_t b, float t) {
  return LerpInt(a, b, t);
}
int32_t MathUtil::Lerp(int32_t a, int32_t b, double t) {
  return LerpInt(a, b, t);
}
int64_t MathUtil::Lerp(int64_t a, int64_t b, float t) {
  return LerpInt(a, b, t);
}
int64_t MathUtil::Lerp(int64_t a, int64_t b, double t) {
  return LerpInt(a, b, t);
}
double MathUtil::Lerp(double a, double b, double t) {
  return (b - a) * Clamp01(t) + a;
}

double MathUtil::Repeat(double t, double length) {
  if (length == 0) return 0;
  // A negative t wraps from the top: -1 with length 3 gives -1 + 3 = 2. The clamp catches rounding
  // that lands just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0, length);
}

double MathUtil::PingPong(double t, double length) {
  if (length == 0) return 0;
  // One cycle is twice the length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
  return length - std::abs(Repeat(t, 2 * length) - length);
}

int32_t MathUtil::Repeat(int32_t point, int32_t length, bool isMirror) {
  const double p = point, l = length;
  // Mirrored results can reach the length itself: point 5 with length 5 gives 5 mirrored, but 0
  // otherwise.
  return SaturateTo<int32_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

int64_t MathUtil::Repeat(int64_t point, int64_t length, bool isMirror) {
  const double p = static_cast<double>(point), l = static_cast<double>(length);
  return SaturateTo<int64_t>(isMirror ? PingPong(p, l) : Repeat(p, l));
}

int32_t MathUtil::DivRem(int32_t a, int32_t b, int32_t& remainder) {
  return DivRemInt(a, b, remainder);
}
uint32_t MathUtil::DivRem(uint32_t a, uint32_t b, uint32_t& remainder) {
  return DivRemInt(a, b, remainder);
}
int64_t MathUtil::DivRem(int64_t a, int64_t b, int64_t& remainder) {
  return DivRemInt(a, b, remainder);
}
uint64_t MathUtil::DivRem(uint64_t a, uint64_t b, uint64_t& remainder) {
  return DivRemInt(a, b, remainder);
}
float MathUtil::DivRem(float a, float b, float& remainder) {
  return DivRemFloat(a, b, remainder);
}
double MathUtil::DivRem(double a, double b, double& remainder) {
  return DivRemFloat(a, b, remainder);
}

float MathUtil::SqrDistance(engine::Vector3 a, engine::Vector3 b) {
  const float x = b.x - a.x, y = b.y - a.y, z = b.z - a.z;
  return x * x + y * y + z * z;
}

engine::Vector3 MathUtil::Calc_Bezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                      float factor) {
  const float u = 1.0f - factor;
  return start * (u * u) + middle * (2.0f * u * factor) + end * (factor * factor);
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor) {
  const float tolerance =
      std::max(0.000001f * std::max(std::abs(a), std::abs(b)), engine::Mathf::kEpsilon * 8.0f);
  // Nearly equal bounds would divide by almost zero, so the result becomes a step at a: 0 below
  // it, 1 from it on.
  if (std::abs(b - a) < tolerance) return factor < a ? 0.0f : 1.0f;
  // Reversed bounds work too: a = 10, b = 0 and factor 7.5 give -2.5 / -10 = 0.25.
  return engine::Mathf::Clamp01((factor - a) / (b - a));
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
  return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

int32_t MathUtil::PowInt(int32_t value, int32_t pow) {
  uint32_t result = 1;
  // Unsigned overflow wraps by definition, where signed overflow would be undefined: 2 to the
  // power 31 reads back as -2147483648, and to the power 32 as 0.
  for (int32_t i = 0; i < pow; ++i) result *= static_cast<uint32_t>(value);
  return static_cast<int32_t>(result);
}

}  // namespace Velmorant::Util
