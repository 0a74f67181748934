#pragma once

#include "game/Item/Goods.h"

namespace Kestrolane {

// A goods kind of its own for templates; it adds nothing to Goods.
class Garbage : public Goods {};

}  // namespace Kestrolane
