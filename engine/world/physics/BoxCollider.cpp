/*
 * Builds the box's world shape from the current transform on each call and caches nothing.
 */
#include "engine/world/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
  const Transform& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  const Vector3 scale = transform.LossyScale();
  const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(),
                           rotation * Vector3::Forward()};
  // Full sizes still, halved on return. A mirrored axis stays positive: size 2 at scale -3 gives
  // 6, then a half size of 3.
  const Vector3 half{std::fabs(_size.x * scale.x), std::fabs(_size.y * scale.y),
                     std::fabs(_size.z * scale.z)};
  return ColliderShape::Box(transform.TransformPoint(Center()), axes, half * 0.5f);
}

}  // namespace engine
