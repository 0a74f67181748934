#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine::ui {

// Inner margins of a layout group, in canvas units.
struct RectOffset {
  int32_t left = 0;
  int32_t right = 0;
  int32_t top = 0;
  int32_t bottom = 0;

  int32_t Horizontal() const { return left + right; }
  int32_t Vertical() const { return top + bottom; }

  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Where a block of content sits in the space around it: rows upper, middle, lower, each with the
// columns left, centre, right.
enum class TextAnchor : int32_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct GridLayoutSettings {
  enum class Corner : int32_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : int32_t { Horizontal, Vertical };
  enum class Constraint : int32_t { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  // The axis along which consecutive children fill a line.
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  // Columns or rows of the fixed constraints; values below 1 count as 1.
  int32_t constraintCount = 2;

  friend bool operator==(const GridLayoutSettings&, const GridLayoutSettings&) = default;
};

}  // namespace engine::ui
