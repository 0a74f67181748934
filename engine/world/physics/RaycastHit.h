#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// What a ray hit first: the collider, the point where the ray enters it and the distance there.
struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

}  // namespace engine
