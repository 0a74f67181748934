#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A point or direction in a plane: +X right, +Y up (screen and interface space, and ground inputs).
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // Below this length a vector has no usable direction and normalises to zero.
  static constexpr float kNormalizeThreshold = 1e-5f;
  // Two vectors are equal when their squared distance is below this.
  static constexpr float kEqualSqrDistance = 9.9999994e-11f;

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const {
    float length = Magnitude();
    if (length <= kNormalizeThreshold) return Zero();
    return {x / length, y / length};
  }
  void Normalize() { *this = Normalized(); }

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x, y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x, y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s, y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s, y /= s;
    return *this;
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  // Approximate: equal when closer than about 1e-5 units. Use the fields for exact tests.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < kEqualSqrDistance;
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // current moved towards target by at most maxDistance, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta * (maxDistance / distance);
  }
};

}  // namespace engine
