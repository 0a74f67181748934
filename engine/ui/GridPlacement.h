#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/GridLayoutSettings.h"

namespace engine::ui {

// The cell arithmetic of a grid layout, free of any object: a subclass that places cells its own way
// reuses the pieces.
struct GridPlacement {
  struct Counts {
    int32_t columns = 1;  // cells a line may hold across, before clamping to the children
    int32_t rows = 1;
    int32_t cellsPerLine = 1;  // along the start axis
    int32_t usedColumns = 1;   // columns and rows actually occupied
    int32_t usedRows = 1;
  };

  // The counts for `childCount` (at least 1) children in a group of the given size.
  static Counts CountCells(const GridLayoutSettings& settings, Vector2 groupSize, int32_t childCount);

  // The size of a block of columns × rows cells with spacing between them.
  static Vector2 BlockSize(const GridLayoutSettings& settings, int32_t columns, int32_t rows);

  // The top-left corner of a block of `blockSize` placed by the child alignment inside the padded
  // group, measured right and down from the group's upper-left corner.
  static Vector2 StartOffset(const GridLayoutSettings& settings, Vector2 groupSize, Vector2 blockSize);

  struct Cell {
    int32_t column = 0;  // from the left
    int32_t row = 0;     // from the top
  };

  // The cell of child `index`, with the start corner applied.
  static Cell CellOf(const GridLayoutSettings& settings, const Counts& counts, int32_t index);

  // The top-left corner of every child's cell, measured right and down from the group's upper-left
  // corner, in child order. Empty for no children.
  static std::vector<Vector2> Place(const GridLayoutSettings& settings, Vector2 groupSize,
                                    int32_t childCount);
};

}  // namespace engine::ui
