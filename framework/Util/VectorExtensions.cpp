/*
 * Works on vectors one component at a time, passing integer division, clamping and three-point
 * curves to MathUtil so that they share its scalar rules. The integer Divide and Remainder are
 * both views of DivRem, each dropping the half it does not need. Four-point curves are computed
 * here by one template for both dimensions.
 */
#include "framework/Util/VectorExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "framework/Util/MathUtil.h"

namespace Velmorant::Util {

namespace {

using engine::Mathf;

float Sq(float v) {
  return v * v;
}
// Integer quotient and remainder of one component, by the framework's own rule for a divisor of 0.
int32_t Quot(int32_t a, int32_t b, int32_t& r) {
  return MathUtil::DivRem(a, b, r);
}

// The four weights add up to 1, so the result is a weighted mean of the points for f in [0, 1]. At
// f = 0.5 they are 1/8, 3/8, 3/8 and 1/8; f = 0 gives start and f = 1 gives end.
template <class V>
V CubicBezier(V start, V m1, V m2, V end, float f) {
  float u = 1.0f - f;
  return start * (u * u * u) + m1 * (3.0f * u * u * f) + m2 * (3.0f * u * f * f) + end * (f * f * f);
}

}  // namespace

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

Vector3 VectorExtensions::Multiply(Vector3 a, Vector3 b) {
  return Vector3::Scale(a, b);
}
Vector4 VectorExtensions::Multiply(Vector4 a, Vector4 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
// The divisor is not checked: a component of 0 gives an infinity or NaN under IEEE arithmetic,
// while the integer forms follow MathUtil::DivRem.
Vector3 VectorExtensions::Divide(Vector3 a, Vector3 b) {
  return {a.x / b.x, a.y / b.y, a.z / b.z};
}
Vector4 VectorExtensions::Divide(Vector4 a, Vector4 b) {
  return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}
Vector2Int VectorExtensions::Divide(Vector2Int a, Vector2Int b) {
  Vector2Int r;
  return DivRem(a, b, r);
}
Vector3Int VectorExtensions::Divide(Vector3Int a, Vector3Int b) {
  Vector3Int r;
  return DivRem(a, b, r);
}
// fmod truncates the quotient, so -7 and 3 leave -1, not 2. A divisor of 0 gives NaN.
Vector3 VectorExtensions::Remainder(Vector3 a, Vector3 b) {
  return {std::fmod(a.x, b.x), std::fmod(a.y, b.y), std::fmod(a.z, b.z)};
}
Vector4 VectorExtensions::Remainder(Vector4 a, Vector4 b) {
  return {std::fmod(a.x, b.x), std::fmod(a.y, b.y), std::fmod(a.z, b.z), std::fmod(a.w, b.w)};
}
Vector2Int VectorExtensions::Remainder(Vector2Int a, Vector2Int b) {
  Vector2Int r;
  DivRem(a, b, r);
  return r;
}
Vector3Int VectorExtensions::Remainder(Vector3Int a, Vector3Int b) {
  Vector3Int r;
  DivRem(a, b, r);
  return r;
}
// The inputs are copies, so remainder may refer to the caller's own a or b. (7, 9) by (2, 3)
// returns (3, 3) and leaves (1, 0).
Vector2Int VectorExtensions::DivRem(Vector2Int a, Vector2Int b, Vector2Int& remainder) {
  return {Quot(a.x, b.x, remainder.x), Quot(a.y, b.y, remainder.y)};
}
Vector3Int VectorExtensions::DivRem(Vector3Int a, Vector3Int b, Vector3Int& remainder) {
  return {Quot(a.x, b.x, remainder.x), Quot(a.y, b.y, remainder.y), Quot(a.z, b.z, remainder.z)};
}

// No square root is taken: (1, 2) and (4, 6) give 25, not 5.
float VectorExtensions::SqrDistance(Vector2 a, Vector2 b) {
  return (a - b).SqrMagnitude();
}
float VectorExtensions::SqrDistance(Vector3 a, Vector3 b) {
  return MathUtil::SqrDistance(a, b);
}
float VectorExtensions::SqrDistance(Vector4 a, Vector4 b) {
  return Sq(a.x - b.x) + Sq(a.y - b.y) + Sq(a.z - b.z) + Sq(a.w - b.w);
}

// The points are lifted to z = 0 so that the 3D formula serves both forms, and z is dropped again.
Vector2 VectorExtensions::CalcBezier(Vector2 start, Vector2 middle, Vector2 end, float f) {
  Vector3 p =
      MathUtil::Calc_Bezier({start.x, start.y, 0.0f}, {middle.x, middle.y, 0.0f}, {end.x, end.y, 0.0f}, f);
  return {p.x, p.y};
}
Vector3 VectorExtensions::CalcBezier(Vector3 start, Vector3 middle, Vector3 end, float f) {
  return MathUtil::Calc_Bezier(start, middle, end, f);
}
Vector2 VectorExtensions::CalcBezier(Vector2 start, Vector2 middle1, Vector2 middle2, Vector2 end, float f) {
  return CubicBezier(start, middle1, middle2, end, f);
}
Vector3 VectorExtensions::CalcBezier(Vector3 start, Vector3 middle1, Vector3 middle2, Vector3 end, float f) {
  return CubicBezier(start, middle1, middle2, end, f);
}

Vector2 VectorExtensions::Clamp(Vector2 value, Vector2 min, Vector2 max) {
  return {MathUtil::Clamp(value.x, min.x, max.x), MathUtil::Clamp(value.y, min.y, max.y)};
}
Vector3 VectorExtensions::Clamp(Vector3 value, Vector3 min, Vector3 max) {
  return {MathUtil::Clamp(value.x, min.x, max.x), MathUtil::Clamp(value.y, min.y, max.y),
          MathUtil::Clamp(value.z, min.z, max.z)};
}
// Each component is limited on its own, so (1.5, -0.2) becomes (1, 0) and the direction may
// change.
Vector2 VectorExtensions::Clamp01(Vector2 value) {
  return Clamp(value, Vector2::Zero(), Vector2::One());
}
Vector3 VectorExtensions::Clamp01(Vector3 value) {
  return Clamp(value, Vector3::Zero(), Vector3::One());
}
// A t of 1.5 gives the same result as 1, in contrast to the curve functions, which extrapolate.
Vector4 VectorExtensions::Lerp(Vector4 a, Vector4 b, float t) {
  return a + (b - a) * Mathf::Clamp01(t);
}

}  // namespace Velmorant::Util
