#include "engine/world/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Component(Vector3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Squared distance between the segments p1-q1 and p2-q2 (closest points by clamped projection).
float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) return r.SqrMagnitude();
  if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2), denominator = a * e - b * b;
      s = denominator > kParallel ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

float PointSegmentSqrDistance(Vector3 p, Vector3 a, Vector3 b) {
  return SegmentSegmentSqrDistance(p, p, a, b);
}

// In the box's frame the squared distance from the point a + t (b - a) to the box is, axis by axis,
// the square of how far the coordinate lies past the face it is beyond: a convex function of t made
// of quadratic pieces that meet where a coordinate crosses a face plane. Its least value over
// [0, 1] lies at an end, at a crossing or at the low point of one piece, so those are all compared.
float SegmentBoxSqrDistance(Vector3 a, Vector3 b, const ColliderShape& box) {
  float start[3], along[3], half[3];
  const Vector3 local = a - box.center, span = b - a;
  for (int i = 0; i < 3; ++i) {
    start[i] = Vector3::Dot(local, box.axes[i]);
    along[i] = Vector3::Dot(span, box.axes[i]);
    half[i] = Component(box.halfSize, i);
  }
  const auto sqrDistanceAt = [&](float t) {
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float excess = std::fabs(start[i] + t * along[i]) - half[i];
      if (excess > 0.0f) sum += excess * excess;
    }
    return sum;
  };
  // The ends and the face crossings inside, in order: at most two crossings per axis.
  float cuts[8] = {0.0f, 1.0f};
  int count = 2;
  for (int i = 0; i < 3; ++i) {
    if (along[i] == 0.0f) continue;
    for (const float face : {-half[i], half[i]}) {
      const float t = (face - start[i]) / along[i];
      if (!(t > 0.0f && t < 1.0f)) continue;
      int at = count++;
      for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
      cuts[at] = t;
    }
  }
  float least = sqrDistanceAt(0.0f);
  for (int k = 1; k < count; ++k) {
    least = std::min(least, sqrDistanceAt(cuts[k]));
    // Within the piece, each axis whose coordinate lies past a face adds (start + t along - face)²;
    // their sum is least where its derivative is zero.
    const float middle = (cuts[k - 1] + cuts[k]) * 0.5f;
    float curvature = 0.0f, slope = 0.0f;
    for (int i = 0; i < 3; ++i) {
      const float at = start[i] + middle * along[i];
      if (std::fabs(at) <= half[i]) continue;
      const float offset = start[i] - (at > 0.0f ? half[i] : -half[i]);
      curvature += along[i] * along[i];
      slope += along[i] * offset;
    }
    if (curvature > 0.0f)
      least = std::min(least, sqrDistanceAt(std::clamp(-slope / curvature, cuts[k - 1], cuts[k])));
  }
  return least;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
  const Vector3 offset = b.center - a.center;
  auto separated = [&](Vector3 axis) {
    if (axis.SqrMagnitude() <= kParallel) return false;
    float reach = 0.0f;
    for (int i = 0; i < 3; ++i) {
      reach += std::fabs(Vector3::Dot(a.axes[i], axis)) * Component(a.halfSize, i);
      reach += std::fabs(Vector3::Dot(b.axes[i], axis)) * Component(b.halfSize, i);
    }
    return std::fabs(Vector3::Dot(offset, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separated(a.axes[i]) || separated(b.axes[i])) return false;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separated(Vector3::Cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

// Entry distance into a sphere, for a ray starting outside it.
std::optional<float> RaySphere(const Ray& ray, Vector3 center, float radius) {
  const Vector3 m = ray.origin - center;
  const float b = Vector3::Dot(m, ray.direction), c = m.SqrMagnitude() - radius * radius;
  if (b > 0.0f) return std::nullopt;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(discriminant));
}

// Entry distance into the side of the capsule's cylinder, between its end caps.
std::optional<float> RayCylinder(const Ray& ray, Vector3 start, Vector3 end, float radius) {
  const Vector3 axisSpan = end - start;
  const float length = axisSpan.Magnitude();
  const Vector3 axis = axisSpan / length;
  const Vector3 m = ray.origin - start;
  const Vector3 dFlat = ray.direction - axis * Vector3::Dot(ray.direction, axis);
  const Vector3 mFlat = m - axis * Vector3::Dot(m, axis);
  const float a = dFlat.SqrMagnitude();
  if (a <= kParallel) return std::nullopt;  // along the axis: only the caps can be hit
  const float b = 2.0f * Vector3::Dot(dFlat, mFlat), c = mFlat.SqrMagnitude() - radius * radius;
  const float discriminant = b * b - 4.0f * a * c;
  if (discriminant < 0.0f) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / (2.0f * a);
  if (t < 0.0f) return std::nullopt;
  const float along = Vector3::Dot(m + ray.direction * t, axis);
  if (along < 0.0f || along > length) return std::nullopt;
  return t;
}

std::optional<float> Nearest(std::optional<float> a, std::optional<float> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

ColliderShape ColliderShape::Sphere(Vector3 center, float radius) {
  return Capsule(center, center, radius);
}

ColliderShape ColliderShape::Capsule(Vector3 start, Vector3 end, float radius) {
  ColliderShape shape;
  shape.kind = Kind::Capsule;
  shape.segmentStart = start;
  shape.segmentEnd = end;
  shape.radius = radius;
  shape.center = (start + end) * 0.5f;
  return shape;
}

ColliderShape ColliderShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfSize) {
  ColliderShape shape;
  shape.kind = Kind::Box;
  shape.center = center;
  for (int i = 0; i < 3; ++i) shape.axes[i] = axes[i];
  shape.halfSize = halfSize;
  return shape;
}

Bounds ColliderShape::GetBounds() const {
  if (kind == Kind::Capsule) {
    const Vector3 low{std::min(segmentStart.x, segmentEnd.x), std::min(segmentStart.y, segmentEnd.y),
                      std::min(segmentStart.z, segmentEnd.z)};
    const Vector3 high{std::max(segmentStart.x, segmentEnd.x), std::max(segmentStart.y, segmentEnd.y),
                       std::max(segmentStart.z, segmentEnd.z)};
    return {(low + high) * 0.5f, (high - low) * 0.5f + Vector3{radius, radius, radius}};
  }
  const Vector3 extents = Abs(axes[0]) * halfSize.x + Abs(axes[1]) * halfSize.y + Abs(axes[2]) * halfSize.z;
  return {center, extents};
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
  if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
  if (kind == Kind::Box) return other.Overlaps(*this);
  if (other.kind == Kind::Box) {
    return SegmentBoxSqrDistance(segmentStart, segmentEnd, other) <= radius * radius;
  }
  const float reach = radius + other.radius;
  return SegmentSegmentSqrDistance(segmentStart, segmentEnd, other.segmentStart, other.segmentEnd) <=
         reach * reach;
}

std::optional<float> ColliderShape::Raycast(const Ray& ray) const {
  if (kind == Kind::Capsule) {
    if (PointSegmentSqrDistance(ray.origin, segmentStart, segmentEnd) <= radius * radius) return std::nullopt;
    std::optional<float> hit = RaySphere(ray, segmentStart, radius);
    if ((segmentEnd - segmentStart).SqrMagnitude() > kParallel) {
      hit = Nearest(hit, RaySphere(ray, segmentEnd, radius));
      hit = Nearest(hit, RayCylinder(ray, segmentStart, segmentEnd, radius));
    }
    return hit;
  }
  // Slabs in the box's own frame.
  const Vector3 local = ray.origin - center;
  float entry = -INFINITY, leave = INFINITY;
  for (int i = 0; i < 3; ++i) {
    const float origin = Vector3::Dot(local, axes[i]), direction = Vector3::Dot(ray.direction, axes[i]);
    const float half = Component(halfSize, i);
    if (std::fabs(direction) <= kParallel) {
      if (std::fabs(origin) > half) return std::nullopt;
      continue;
    }
    float near = (-half - origin) / direction, far = (half - origin) / direction;
    if (near > far) std::swap(near, far);
    entry = std::max(entry, near);
    leave = std::min(leave, far);
    if (entry > leave) return std::nullopt;
  }
  if (entry < 0.0f) return std::nullopt;  // starts inside, or the box is behind
  return entry;
}

}  // namespace engine
