#include "game/UI/LastRowGridLayout.h"

#include "engine/ui/GridPlacement.h"
#include "engine/ui/RectTransform.h"

namespace Kestrolane {

void LastRowGridLayout::ArrangeChildren(const std::vector<engine::ui::RectTransform*>& children,
                                        engine::Vector2 groupSize) {
  using engine::ui::GridPlacement;
  if (children.empty()) return;
  const engine::ui::GridLayoutSettings& settings = Settings();
  const auto count = static_cast<int32_t>(children.size());
  const GridPlacement::Counts counts = GridPlacement::CountCells(settings, groupSize, count);
  const bool horizontal = settings.startAxis == engine::ui::GridLayoutSettings::Axis::Horizontal;
  const engine::Vector2 start = GridPlacement::StartOffset(
      settings, groupSize, GridPlacement::BlockSize(settings, counts.usedColumns, counts.usedRows));
  const int32_t remainder = count % counts.cellsPerLine;
  const int32_t lastLine = remainder == 0 ? counts.cellsPerLine : remainder;
  const engine::Vector2 lastStart = GridPlacement::StartOffset(
      settings, groupSize,
      horizontal ? GridPlacement::BlockSize(settings, lastLine, counts.usedRows)
                 : GridPlacement::BlockSize(settings, counts.usedColumns, lastLine));
  const engine::Vector2 pitch = settings.cellSize + settings.spacing;
  for (int32_t i = 0; i < count; ++i) {
    const GridPlacement::Cell cell = GridPlacement::CellOf(settings, counts, i);
    const engine::Vector2 corner = i >= count - lastLine ? lastStart : start;
    PlaceInCell(*children[static_cast<size_t>(i)],
                {corner.x + pitch.x * static_cast<float>(cell.column),
                 corner.y + pitch.y * static_cast<float>(cell.row)},
                settings.cellSize);
  }
}

}  // namespace Kestrolane
