#pragma once

#include "game/Item/Goods.h"

namespace Kestrolane {

// A goods kind of its own for templates; it adds nothing to Goods.
class Can : public Goods {};

}  // namespace Kestrolane
