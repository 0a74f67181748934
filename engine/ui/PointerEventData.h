#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// What a pointer event tells its handler.
struct PointerEventData {
  PointerEventData() = default;
  // An event at a point, as a click there has.
  PointerEventData(Vector2 at) : position(at), pressPosition(at) {}  // NOLINT: implicit by design

  Vector2 position;       // screen pixels from the lower-left
  Vector2 delta;          // movement since the previous frame
  Vector2 pressPosition;  // where the current press began
  bool dragging = false;  // a drag has begun during the current press
};

}  // namespace engine::ui
