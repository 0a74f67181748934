#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half line. The direction is stored normalised, so GetPoint(d) lies d units from the origin.
struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
