#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its lower-left corner (x, y) and its size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

  // Half-open: the left and bottom edges are inside, the right and top edges are not, so
  // rectangles that tile a plane never both contain a point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
