#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The result of sampling the navigation surface.
struct NavMeshHit {
  Vector3 position;
  float distance = 0.0f;
  bool hit = false;
};

}  // namespace engine
