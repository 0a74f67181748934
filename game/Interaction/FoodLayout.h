#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Component/ItemHolderOptions.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Goods;
class GoodsHolder;

// The grid the tables and the rest booth put food on.
class FoodLayout {
 public:
  FoodLayout() = delete;

  // Rows × columns goods or more; layers do not count.
  static bool IsFull(const ItemHolderOptions& options, size_t count);
  // Puts `goods` after the `placed` ones under `parent` and lets `station` fly it there: the start
  // cell for the first, the cell one row step on from the last one while the count is not a
  // multiple of the rows, else a new row at the start's x, raised by the new goods' stacking step.
  static void Place(GoodsHolder& station, const ItemHolderOptions& options, engine::Transform& parent,
                    const std::vector<engine::Ref<Goods>>& placed, Goods& goods);
};

}  // namespace Kestrolane
