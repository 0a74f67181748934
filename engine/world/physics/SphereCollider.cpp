/*
 * Builds the world-space sphere from the object's transform at each call.
 */
#include "engine/world/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  // Absolute values let mirrored axes count by size: scale (-3, 1, 2) turns radius 0.5 into 1.5.
  const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return ColliderShape::Sphere(transform.TransformPoint(Center()), _radius * largest);
}

}  // namespace engine
