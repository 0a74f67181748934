#pragma once

#include "game/TargetPoints/TargetPoint.h"

namespace Kestrolane {

class Goods;

// Where one goods item lies on a goods generator or on a shelf with special spawn points.
class GoodsTargetPoint : public TargetPoint<Goods> {};

}  // namespace Kestrolane
