#include "game/Interaction/MoneyPile.h"

namespace Kestrolane {

bool MoneyPile::IsFull(const ItemHolderOptions& options, int64_t count) {
  const int64_t cells =
      static_cast<int64_t>(options.RowNumber()) * options.ColumnNumber() * options.LayersNumber();
  return count >= cells;
}

engine::Vector3 MoneyPile::NextPosition(const ItemHolderOptions& options, int64_t count, engine::Vector3 top,
                                        engine::Vector3 start) {
  if (IsFull(options, count)) return start;
  return NextPositionNeverFull(options, count, top, start);
}

engine::Vector3 MoneyPile::NextPositionNeverFull(const ItemHolderOptions& options, int64_t count,
                                                 engine::Vector3 top, engine::Vector3 start) {
  if (count == 0) return start;
  const int64_t rows = options.RowNumber();
  const int64_t layer = rows * options.ColumnNumber();
  if (rows <= 0 || layer <= 0) return start;
  if (count % layer == 0 && count / layer <= options.LayersNumber())
    return {start.x, start.y + options.LayerStepY() * static_cast<float>(count / layer), start.z};
  if (count % rows != 0) return {top.x + options.RowStepX(), top.y, top.z};
  const engine::Vector3 column = options.ColumnStep();
  return {start.x, top.y + column.y, top.z + column.z};
}

}  // namespace Kestrolane
