#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Component/ItemHolderOptions.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Money;

// The one rule every money pile (and the packing box, in its own space) places its next item by.
// Rows of R items run along x, R × C items make a layer, layers rise by the layer step; a full pile
// puts every further item at the start.
class MoneyPile {
 public:
  MoneyPile() = delete;

  // R × C × L items or more (0 layers: always full).
  static bool IsFull(const ItemHolderOptions& options, int64_t count);
  // The place of item `count` + 1: `top` is the place of the top item, `start` that of the start
  // point, both in the same space.
  static engine::Vector3 NextPosition(const ItemHolderOptions& options, int64_t count, engine::Vector3 top,
                                      engine::Vector3 start);
  // Lays `bills` bills from the pool `poolId` under `parent`, each at its next place from `start`
  // (world space) with no rotation and that place as its target; a bill the pool cannot give is
  // left out.
  static void Lay(const ItemHolderOptions& options, const std::string& poolId, int32_t bills,
                  engine::Transform& parent, engine::Vector3 start, std::vector<engine::Ref<Money>>& monies);
  // The same rule for a pile that never counts as full (tables): a count that is a multiple of
  // R × C starts a new layer only while count / (R × C) is not larger than L; past that the row
  // rules go on.
  static engine::Vector3 NextPositionNeverFull(const ItemHolderOptions& options, int64_t count,
                                               engine::Vector3 top, engine::Vector3 start);
};

}  // namespace Kestrolane
