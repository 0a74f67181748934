#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Where a click goes that no interface graphic caught: the world layer casts it into the scene and
// delivers it to the collider it hits, if any.
class IWorldPointerTarget {
 public:
  virtual void OnWorldClick(Vector2 screenPoint) = 0;

 protected:
  ~IWorldPointerTarget() = default;
};

}  // namespace engine::ui
