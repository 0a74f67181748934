#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4×4 matrix acting on column vectors, stored column by column: element (row, col) is
// m[col * 4 + row]. A transform's local-to-world matrix is TRS(position, rotation, scale).
struct Matrix4x4 {
  std::array<float, 16> m{};

  static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }
  // Scale first, then rotate, then translate.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }

  // The point p transformed, divided by the resulting w (1 for every affine matrix).
  Vector3 MultiplyPoint(Vector3 p) const;
  // The direction v transformed by the upper 3×3 part, without translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }

  // The inverse; the zero matrix when this one is singular (for example a scale of 0).
  Matrix4x4 Inverse() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

}  // namespace engine
