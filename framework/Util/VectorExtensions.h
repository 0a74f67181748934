/*
 * Declares stateless vector helpers that take their inputs by value and return the result; only
 * DivRem also writes through a reference.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/VectorInt.h"

namespace Velmorant::Util {

// Component-wise vector arithmetic, squared distances and Bézier points.
class VectorExtensions {
 public:
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;
  using Vector4 = engine::Vector4;
  using Vector2Int = engine::Vector2Int;
  using Vector3Int = engine::Vector3Int;

  static Vector3 Multiply(Vector3 a, Vector3 b);
  static Vector4 Multiply(Vector4 a, Vector4 b);
  // Float division has no special case for a component of 0 in b.
  static Vector3 Divide(Vector3 a, Vector3 b);
  static Vector4 Divide(Vector4 a, Vector4 b);
  // Integer division truncating toward zero.
  static Vector2Int Divide(Vector2Int a, Vector2Int b);
  static Vector3Int Divide(Vector3Int a, Vector3Int b);
  // The float forms keep the sign of a.
  static Vector3 Remainder(Vector3 a, Vector3 b);
  static Vector4 Remainder(Vector4 a, Vector4 b);
  static Vector2Int Remainder(Vector2Int a, Vector2Int b);
  static Vector3Int Remainder(Vector3Int a, Vector3Int b);
  // Returns the quotient and overwrites each component of remainder, so its earlier content does
  // not matter. Use it when both halves are needed, since Divide and Remainder each run the whole
  // division.
  static Vector2Int DivRem(Vector2Int a, Vector2Int b, Vector2Int& remainder);
  static Vector3Int DivRem(Vector3Int a, Vector3Int b, Vector3Int& remainder);

  // Compare the result with a squared limit: within 5 units means at most 25.
  static float SqrDistance(Vector2 a, Vector2 b);
  static float SqrDistance(Vector3 a, Vector3 b);
  static float SqrDistance(Vector4 a, Vector4 b);

  // f is not clamped.
  static Vector2 CalcBezier(Vector2 start, Vector2 middle, Vector2 end, float f);
  static Vector3 CalcBezier(Vector3 start, Vector3 middle, Vector3 end, float f);
  // The curve starts at start and ends at end; the two middle points pull it towards them and in
  // general are not on it.
  static Vector2 CalcBezier(Vector2 start, Vector2 middle1, Vector2 middle2, Vector2 end, float f);
  static Vector3 CalcBezier(Vector3 start, Vector3 middle1, Vector3 middle2, Vector3 end, float f);

  // Bounds apply per component, so each axis can have its own range.
  static Vector2 Clamp(Vector2 value, Vector2 min, Vector2 max);
  static Vector3 Clamp(Vector3 value, Vector3 min, Vector3 max);
  static Vector2 Clamp01(Vector2 value);
  static Vector3 Clamp01(Vector3 value);
  // t clamped to [0, 1].
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
};

}  // namespace Velmorant::Util
