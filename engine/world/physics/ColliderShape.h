#pragma once

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// A collider's volume in world space. A sphere is a capsule whose segment has no length.
struct ColliderShape {
  enum class Kind { Capsule, Box };

  Kind kind = Kind::Capsule;
  // Capsule: the segment's end points and the radius around it.
  Vector3 segmentStart;
  Vector3 segmentEnd;
  float radius = 0.0f;
  // Box: the centre, unit axes and half sizes along them.
  Vector3 center;
  Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  Vector3 halfSize;

  static ColliderShape Sphere(Vector3 center, float radius);
  static ColliderShape Capsule(Vector3 start, Vector3 end, float radius);
  static ColliderShape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfSize);

  // The smallest axis-aligned box holding the shape.
  Bounds GetBounds() const;
  // Closed: shapes that only touch overlap.
  bool Overlaps(const ColliderShape& other) const;
  // The distance along the ray to where it enters the shape; none when it misses or starts inside.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
