#pragma once

#include <memory>

#include "engine/world/animation/AnimatorController.h"
#include "packages/sharedvars/ScriptableReference.h"

namespace Kestrolane {

// The animator controller given to objects that lack one for the opening ("SO_OpeningAnimator").
using ScriptableRuntimeAnimator =
    sharedvars::ScriptableReference<std::shared_ptr<const engine::AnimatorController>>;

}  // namespace Kestrolane
