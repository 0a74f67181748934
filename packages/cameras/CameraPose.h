#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace cameras {

// Where a camera stands, where it looks and how much of the world its orthographic view shows.
struct CameraPose {
  engine::Vector3 position;
  engine::Quaternion rotation = engine::Quaternion::Identity();
  float orthographicSize = 5.0f;  // half the view's height, world units
};

}  // namespace cameras
