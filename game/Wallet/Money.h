#pragma once

#include "game/Item/Item.h"

namespace Kestrolane {

// One money bill. Its target position records its place on a pile; bills come from the object pool.
class Money : public Item {};

}  // namespace Kestrolane
