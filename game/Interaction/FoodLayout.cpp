/*
 * Derives each new cell from the target of the last piece placed, not its current position, so
 * pieces still in flight do not disturb the grid.
 */
#include "game/Interaction/FoodLayout.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "game/Item/Goods.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

bool FoodLayout::IsFull(const ItemHolderOptions& options, size_t count) {
  // Widened before multiplying to avoid overflow; zero rows count as full.
  return static_cast<int64_t>(count) >= static_cast<int64_t>(options.RowNumber()) * options.ColumnNumber();
}

void FoodLayout::Place(GoodsHolder& station, const ItemHolderOptions& options, engine::Transform& parent,
                       const std::vector<engine::Ref<Goods>>& placed, Goods& goods) {
  goods.GetTransform().SetParent(&parent, true);
  const engine::Transform* start = options.StartItemPoint();
  const engine::Vector3 s = start != nullptr ? start->LocalPosition() : engine::Vector3{};
  engine::Vector3 position = s;
  if (const Goods* last = placed.empty() ? nullptr : placed.back().Get()) {
    const engine::Vector3 p = last->TargetLocalPosition();
    const int64_t rows = options.RowNumber() > 0 ? options.RowNumber() : 1;
    // With 3 rows, start x 0 and step 0.5, pieces land at x 0, 0.5 and 1.0; the fourth finds 3 % 3
    // = 0 and returns to x 0, one StepInventory higher.
    if (static_cast<int64_t>(placed.size()) % rows != 0) {
      position = {p.x + options.RowStepX(), p.y, p.z};
    } else {
      position = {s.x, p.y + goods.StepInventory, p.z};
    }
  }
  goods.SetTargetLocalPosition(position);
  station.Move(&goods, position);
}

}  // namespace Kestrolane
