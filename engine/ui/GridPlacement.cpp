/*
 * Turns grid settings, a group size and a child count into the top-left corner of each child's
 * cell, by arithmetic that keeps no state between calls. Place runs the pieces in order:
 * CountCells finds how many columns and rows are available and occupied, BlockSize measures the
 * occupied block, StartOffset aligns it inside the padding, and CellOf maps each index to a cell.
 * CellOf needs counts made from the same settings, since it wraps by cellsPerLine and mirrors by
 * the used counts.
 */
#include "engine/ui/GridPlacement.h"

#include <algorithm>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine::ui {

namespace {

// ceil(count / perLine) without overflow for any positive perLine.
int32_t LinesFor(int32_t count, int32_t perLine) {
  // Needs a count of at least 1. For 7 children at 3 per line, 6 / 3 + 1 gives 3 lines.
  return (count - 1) / perLine + 1;
}

// How many cells fit along one axis of a flexible grid.
int32_t FittingCells(float groupLength, int32_t padding, float cell, float spacing) {
  // A pitch of zero or less cannot divide the length, so the line counts as unbounded; CountCells
  // later clamps the used counts to the children.
  if (cell + spacing <= 0.0f) return std::numeric_limits<int32_t>::max();
  // The last cell has no spacing after it, so one spacing is added before dividing by the pitch.
  // Length 320 without padding, cells of 100 and spacing 10: 330.001 / 110 floors to 3. The 0.001
  // keeps an exact fit from losing a cell to rounding, and a group too narrow for one cell still
  // gets one.
  return std::max(1, Mathf::FloorToInt((groupLength - static_cast<float>(padding) + spacing + 0.001f) /
                                       (cell + spacing)));
}

}  // namespace

GridPlacement::Counts GridPlacement::CountCells(const GridLayoutSettings& settings, Vector2 groupSize,
                                                int32_t childCount) {
  using Constraint = GridLayoutSettings::Constraint;
  // LinesFor needs at least 1, and std::clamp below is undefined when its upper bound is under its
  // lower one.
  childCount = std::max(childCount, 1);
  const int32_t fixed = std::max(settings.constraintCount, 1);
  Counts counts;
  switch (settings.constraint) {
    case Constraint::FixedColumnCount:
      counts.columns = fixed;
      counts.rows = childCount > fixed ? LinesFor(childCount, fixed) : 1;
      break;
    case Constraint::FixedRowCount:
      counts.rows = fixed;
      counts.columns = childCount > fixed ? LinesFor(childCount, fixed) : 1;
      break;
    case Constraint::Flexible:
      counts.columns =
          FittingCells(groupSize.x, settings.padding.Horizontal(), settings.cellSize.x, settings.spacing.x);
      counts.rows =
          FittingCells(groupSize.y, settings.padding.Vertical(), settings.cellSize.y, settings.spacing.y);
      break;
  }
  if (settings.startAxis == GridLayoutSettings::Axis::Horizontal) {
    counts.cellsPerLine = counts.columns;
    // Alignment works on the occupied block, not the available one: 5 fixed columns with 3
    // children use 3 columns.
    counts.usedColumns = std::clamp(counts.columns, 1, childCount);
    // With 3 fixed rows and 4 children, a line holds 2 cells, so only 2 rows are used.
    counts.usedRows = std::clamp(counts.rows, 1, LinesFor(childCount, counts.cellsPerLine));
  } else {
    counts.cellsPerLine = counts.rows;
    counts.usedRows = std::clamp(counts.rows, 1, childCount);
    counts.usedColumns = std::clamp(counts.columns, 1, LinesFor(childCount, counts.cellsPerLine));
  }
  return counts;
}

Vector2 GridPlacement::BlockSize(const GridLayoutSettings& settings, int32_t columns, int32_t rows) {
  auto length = [](int32_t cells, float cell, float spacing) {
    return static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing;
  };
  return {length(columns, settings.cellSize.x, settings.spacing.x),
          length(rows, settings.cellSize.y, settings.spacing.y)};
}

Vector2 GridPlacement::StartOffset(const GridLayoutSettings& settings, Vector2 groupSize, Vector2 blockSize) {
  const auto alignment = static_cast<int32_t>(settings.childAlignment);
  // Relies on TextAnchor listing three columns per row. MiddleRight is 5: 5 % 3 = 2 gives 1.0
  // along x, and 5 / 3 = 1 gives 0.5 along y.
  const float alongX = static_cast<float>(alignment % 3) * 0.5f;
  const float alongY = static_cast<float>(alignment / 3) * 0.5f;
  const RectOffset& padding = settings.padding;
  // The surplus is negative when the block is larger than the padded group; centred content then
  // overhangs both sides equally.
  const float surplusX = groupSize.x - static_cast<float>(padding.Horizontal()) - blockSize.x;
  const float surplusY = groupSize.y - static_cast<float>(padding.Vertical()) - blockSize.y;
  return {static_cast<float>(padding.left) + surplusX * alongX,
          static_cast<float>(padding.top) + surplusY * alongY};
}

GridPlacement::Cell GridPlacement::CellOf(const GridLayoutSettings& settings, const Counts& counts,
                                          int32_t index) {
  using Corner = GridLayoutSettings::Corner;
  Cell cell;
  if (settings.startAxis == GridLayoutSettings::Axis::Horizontal) {
    // At 3 cells per line, index 7 lands in column 1 of row 2.
    cell = {index % counts.cellsPerLine, index / counts.cellsPerLine};
  } else {
    cell = {index / counts.cellsPerLine, index % counts.cellsPerLine};
  }
  if (settings.startCorner == Corner::UpperRight || settings.startCorner == Corner::LowerRight) {
    // Mirrors within the used columns, so a short line stays inside the aligned block: of 3 used
    // columns, 0 becomes 2.
    cell.column = counts.usedColumns - 1 - cell.column;
  }
  if (settings.startCorner == Corner::LowerLeft || settings.startCorner == Corner::LowerRight) {
    cell.row = counts.usedRows - 1 - cell.row;
  }
  return cell;
}

std::vector<Vector2> GridPlacement::Place(const GridLayoutSettings& settings, Vector2 groupSize,
                                          int32_t childCount) {
  std::vector<Vector2> corners;
  if (childCount <= 0) return corners;
  const Counts counts = CountCells(settings, groupSize, childCount);
  const Vector2 start =
      StartOffset(settings, groupSize, BlockSize(settings, counts.usedColumns, counts.usedRows));
  const Vector2 pitch = settings.cellSize + settings.spacing;
  corners.reserve(static_cast<size_t>(childCount));
  for (int32_t i = 0; i < childCount; ++i) {
    Cell cell = CellOf(settings, counts, i);
    corners.push_back({start.x + pitch.x * static_cast<float>(cell.column),
                       start.y + pitch.y * static_cast<float>(cell.row)});
  }
  return corners;
}

}  // namespace engine::ui
