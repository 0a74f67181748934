#pragma once

namespace engine {

// Four floats: a homogeneous point, or four insets (left, bottom, right, top) of a rectangle.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
    v("w", w);
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

}  // namespace engine
