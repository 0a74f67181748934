#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/Component/ItemHolderOptions.h"

namespace Kestrolane {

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
  // The same rule for a pile that never counts as full (tables): a count that is a multiple of
  // R × C starts a new layer only while count / (R × C) is not larger than L; past that the row
  // rules go on.
  static engine::Vector3 NextPositionNeverFull(const ItemHolderOptions& options, int64_t count,
                                               engine::Vector3 top, engine::Vector3 start);
};

}  // namespace Kestrolane
