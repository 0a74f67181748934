/*
 * Reduces the direction to a point to its heading, so pitch and roll are 0 however high or low the
 * point lies.
 */
#include "game/kit/Systems/Math.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Extensions {

engine::Quaternion Math::LookAt(engine::Vector3 point, const engine::Transform& transform) {
  const engine::Vector3 offset = point - transform.Position();
  const float length = offset.Magnitude();
  // Tested before the division below, which would divide by zero for a point at the position
  // itself.
  if (length < engine::Vector3::kNormalizeThreshold)
    return engine::Quaternion::Euler(0.0f, transform.EulerAngles().y, 0.0f);
  const engine::Vector3 direction = offset / length;
  return engine::Quaternion::Euler(0.0f, engine::Mathf::Heading(direction.x, direction.z), 0.0f);
}

}  // namespace Extensions
