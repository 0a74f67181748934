#pragma once

#include "packages/sharedvars/ScriptableEvent.h"
#include "packages/sharedvars/TransformTarget.h"

namespace engine {
class Transform;
}

namespace sharedvars {

// Event channels of a transform and of a transform pair. The pointers are valid for the raise only.
using ScriptableEventTransform = ScriptableEvent<engine::Transform*>;
using ScriptableEventTransformTarget = ScriptableEvent<TransformTarget>;

}  // namespace sharedvars
