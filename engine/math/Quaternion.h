#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees. Euler angles (x, y, z) mean: turn z degrees
// about the forward axis first, then x about the right axis, then y about the up axis, each
// clockwise when looking along the positive axis in the left-handed world. A default-made
// quaternion is the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The rotation of angle degrees about axis; identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // The rotation that turns +Z onto forward and keeps +Y as close to up as it can. Identity for a
  // zero forward; when forward is parallel to up, the shortest turn from +Z onto forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  // A turn about the vertical axis only, to the heading of direction's ground part. Identity when
  // that ground part is no longer than 1e-5.
  static Quaternion HorizontalLookRotation(Vector3 direction);

  // The Euler angles (see above) of this rotation, each in [0, 360). At x = ±90 the split between
  // y and z is not unique and z is reported as 0.
  Vector3 EulerAngles() const;

  // Identity for a zero quaternion.
  Quaternion Normalized() const;
  void Normalize() { *this = Normalized(); }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The inverse rotation; q must be of unit length, as every rotation made here is.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  // The angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);

  // Spherical interpolation along the shorter arc, t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc, t clamped to [0, 1]. Cheaper than Slerp
  // and not of constant angular speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // As Lerp without the clamp: a t past 1 (or below 0) turns on past b (or back past a).
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Nlerp(Quaternion a, Quaternion b, float t) { return Lerp(a, b, t); }
  // from turned towards to by at most maxDegrees, never past it; a negative step stays at from.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

  // a * b applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u × v) + 2u × (u × v), with u the vector part.
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
};

}  // namespace engine
