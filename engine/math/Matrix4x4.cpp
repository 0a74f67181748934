/*
 * Builds, applies, multiplies and inverts 4×4 transforms. TRS writes its columns directly,
 * MultiplyPoint adds translation and the w division to MultiplyVector, and a product a * b applies
 * b first. Inverse takes any matrix, not just TRS results, and signals a singular one only through
 * its zero result.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  // Each column is the image of a local axis, so scaling the rotated axis equals scaling before
  // rotating. With no rotation, scale.x 2 and position.x 5, local x = 1 lands at 2 + 5 = 7.
  Vector3 right = rotation * Vector3::Right() * scale.x;
  Vector3 up = rotation * Vector3::Up() * scale.y;
  Vector3 forward = rotation * Vector3::Forward() * scale.z;
  return {{right.x, right.y, right.z, 0.0f, up.x, up.y, up.z, 0.0f, forward.x, forward.y, forward.z, 0.0f,
           position.x, position.y, position.z, 1.0f}};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 v = MultiplyVector(p) + Vector3{m[12], m[13], m[14]};
  float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
  // TRS writes a bottom row of exactly 0, 0, 0, 1, so its points skip the division.
  return w == 1.0f ? v : v / w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      r(row, col) =
          a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion by 2×2 sub-determinants of the top two and bottom two rows.
  const Matrix4x4& a = *this;
  // s0 to s5 come from rows 0 and 1, c0 to c5 from rows 2 and 3, both over the column pairs 01,
  // 02, 03, 12, 13, 23.
  float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
  float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
  float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
  float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
  float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
  float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
  float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
  float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
  float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
  float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
  float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
  float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
  // Each s is paired with the c of the two other columns, hence indices that sum to 5.
  float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  if (determinant == 0.0f) return Matrix4x4{};
  float k = 1.0f / determinant;

  Matrix4x4 r;
  // Transposed cofactors over the determinant: columns 0 and 1 use the c terms, columns 2 and 3
  // the s terms. A pure x scale of 2 has determinant 2, so r(0, 0) = 1 * 0.5.
  r(0, 0) = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
  r(0, 1) = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
  r(0, 2) = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
  r(0, 3) = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
  r(1, 0) = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
  r(1, 1) = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
  r(1, 2) = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
  r(1, 3) = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
  r(2, 0) = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
  r(2, 1) = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
  r(2, 2) = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
  r(2, 3) = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
  r(3, 0) = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
  r(3, 1) = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
  r(3, 2) = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
  r(3, 3) = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
  return r;
}

}  // namespace engine
