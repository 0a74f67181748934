#pragma once

#include "engine/core/Ref.h"
#include "packages/sharedvars/ScriptableReference.h"

namespace Kestrolane {

class Player;

// The figure of the current store ("SO_PlayerRef"), set by the player on creation.
using ScriptablePlayer = sharedvars::ScriptableReference<engine::Ref<Player>>;

}  // namespace Kestrolane
