/*
 * Builds unit quaternions from angles, axes and directions, reads them back as Euler angles, and
 * blends between them. The builders end in AngleAxis or FromBasis, and the blends end in
 * Normalized, which removes the length error of mixing. Because q and -q are the same rotation,
 * the comparing and blending code deals with the sign of the dot product first.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Below this a dot product of unit quaternions counts as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

float MakePositive(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and the next step makes it 270.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;  // a tiny negative rounds up to exactly 360
}

// The rotation whose columns are the given orthonormal right, up and forward axes.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch solves first for a component that is large enough to divide by; s is four times
  // that component. The identity has trace 3, so s = 4 and w = 1. A half turn about up has trace
  // -1 and takes the u.y branch, where y = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

// The shortest turn from +Z onto the unit vector to.
Quaternion FromForward(Vector3 to) {
  Vector3 axis = Vector3::Cross(Vector3::Forward(), to);
  float cosine = std::clamp(Vector3::Dot(Vector3::Forward(), to), -1.0f, 1.0f);
  // The cross product vanishes both for +Z itself and for its opposite, and the cosine tells them
  // apart. The opposite has no unique axis, so the half turn is made about up.
  if (axis.SqrMagnitude() < 1e-12f) return cosine > 0.0f ? Quaternion::Identity() : Quaternion{0, 1, 0, 0};
  return Quaternion::AngleAxis(std::acos(cosine) * Mathf::kRad2Deg, axis);
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
         AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  Vector3 unit = axis.Normalized();
  if (unit.SqrMagnitude() == 0.0f) return Identity();
  // The product q * v applies the vector part twice, so the quaternion holds half the angle: 90
  // degrees about up gives y = w = 0.7071.
  float half = angle * Mathf::kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) return FromForward(f);
  // up need not be perpendicular to forward, so the true up axis is rebuilt from f and r;
  // FromBasis needs orthonormal axes.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::HorizontalLookRotation(Vector3 direction) {
  Vector3 ground{direction.x, 0.0f, direction.z};
  if (ground.Magnitude() <= Vector3::kNormalizeThreshold) return Identity();
  return AngleAxis(Mathf::Heading(ground.x, ground.z), Vector3::Up());
}

Vector3 Quaternion::EulerAngles() const {
  // The rotation matrix entries the Ry·Rx·Rz decomposition needs, in double for the read-back.
  double qx = x, qy = y, qz = z, qw = w;
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double cosX = std::hypot(m02, m22);
  // cosX is never negative, so ex lies in [-90, 90]. An x of 100 with y = z = 0 therefore reads
  // back as (80, 180, 180), the same rotation in other angles.
  double ex = std::atan2(-m12, cosX);
  double ey, ez;
  // m02 and m22 both carry the factor cos x; near ±90 they are mostly rounding noise and give no
  // usable y.
  if (cosX > 1e-6) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
  } else {  // x at ±90: only y ∓ z is defined; put it all in y
    ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
    ez = 0.0;
  }
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return {MakePositive(ex * kToDegrees), MakePositive(ey * kToDegrees), MakePositive(ez * kToDegrees)};
}

Quaternion Quaternion::Normalized() const {
  float length = std::sqrt(Dot(*this, *this));
  if (length < Mathf::kEpsilon * 8.0f) return Identity();
  return {x / length, y / length, z / length, w / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and -q compare equal, and the cap keeps rounding from pushing acos
  // out of its domain.
  float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
  // The dot is the cosine of half the angle, hence the doubling. Turns under about 0.16 degrees
  // count as 0.
  return dot > kSameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    // Negating b keeps its rotation but puts it on the near side, giving the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // This also keeps the divisions by sine below away from zero.
  if (cosine > 0.9995f) return Lerp(a, b, t);  // nearly equal: the arc is a line
  float angle = std::acos(cosine);
  float sine = std::sin(angle);
  float wa = std::sin((1.0f - t) * angle) / sine;
  float wb = std::sin(t * angle) / sine;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float wa = 1.0f - t;
  float wb = t * sign;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  // Snaps the last tiny step exactly onto to, and avoids dividing by zero below.
  if (angle == 0.0f) return to;
  // Slerp clamps the ratio: 30 of 90 degrees gives t = 1/3, and 120 of 90 stops at to.
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
