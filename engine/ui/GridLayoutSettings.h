#pragma once

#include <array>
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

  template <class V>
  void VisitFields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }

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

constexpr std::array<TextAnchor, 9> EnumValues(TextAnchor) {
  return {TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
          TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
          TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
}

struct GridLayoutSettings {
  enum class Corner : int32_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : int32_t { Horizontal, Vertical };
  enum class Constraint : int32_t { Flexible, FixedColumnCount, FixedRowCount };
  friend constexpr std::array<Corner, 4> EnumValues(Corner) {
    return {Corner::UpperLeft, Corner::UpperRight, Corner::LowerLeft, Corner::LowerRight};
  }
  friend constexpr std::array<Axis, 2> EnumValues(Axis) { return {Axis::Horizontal, Axis::Vertical}; }
  friend constexpr std::array<Constraint, 3> EnumValues(Constraint) {
    return {Constraint::Flexible, Constraint::FixedColumnCount, Constraint::FixedRowCount};
  }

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

  template <class V>
  void VisitFields(V& v) {
    v("padding", padding);
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("startCorner", startCorner);
    v("startAxis", startAxis);
    v("childAlignment", childAlignment);
    v("constraint", constraint);
    v("constraintCount", constraintCount);
  }

  friend bool operator==(const GridLayoutSettings&, const GridLayoutSettings&) = default;
};

}  // namespace engine::ui
