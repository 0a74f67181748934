#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Extensions {

class Math {
 public:
  // The rotation about the vertical axis that looks from the transform's position toward `point`
  // over the floor. A point within 0.00001 units of the position has no direction: the transform's
  // own heading is kept.
  static engine::Quaternion LookAt(engine::Vector3 point, const engine::Transform& transform);
};

}  // namespace Extensions
