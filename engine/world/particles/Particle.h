#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Color32.h"

namespace engine {

// One live particle of a particle system. The headless system has no modules that change size or
// colour over a lifetime, so the current size and colour are the start ones.
struct Particle {
  Vector3 position;  // in the system's simulation space
  Vector3 velocity;
  float rotation = 0.0f;  // degrees about the z axis
  Vector3 startSize3D{1.0f, 1.0f, 1.0f};
  ui::Color32 startColor{255, 255, 255, 255};
  float startLifetime = 1.0f;
  float remainingLifetime = 1.0f;

  Vector3 GetCurrentSize3D() const { return startSize3D; }
  ui::Color32 GetCurrentColor() const { return startColor; }
};

}  // namespace engine
