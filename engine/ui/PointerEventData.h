#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// What a pointer event tells its handler.
struct PointerEventData {
  Vector2 position;  // screen pixels from the lower-left
};

}  // namespace engine::ui
