/*
 * Turns the local radius, height and axis into a world segment with a radius around it.
 */
#include "engine/world/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::WorldShape() const {
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  const float along[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  const int axis = static_cast<int>(_direction);
  // The larger scale of the two other axes, since the cross-section stays round: for Y (1) the
  // indices are 2 and 0.
  const float across = std::max(along[(axis + 1) % 3], along[(axis + 2) % 3]);
  const float radius = _radius * across;
  // Height 2 and radius 0.5 at scale 1 give 0.5. A height within the diameter gives 0, a sphere.
  const float halfSegment = std::max(0.0f, _height * along[axis] * 0.5f - radius);
  const Vector3 localAxes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  const Vector3 offset = transform.Rotation() * localAxes[axis] * halfSegment;
  const Vector3 center = transform.TransformPoint(Center());
  return ColliderShape::Capsule(center - offset, center + offset, radius);
}

}  // namespace engine
