#pragma once

#include "packages/sharedvars/ScriptableEventListener.h"
#include "packages/sharedvars/ScriptableEventTransform.h"

namespace sharedvars {

// The listener component of transform events.
class EventListenerTransform : public ScriptableEventListener<engine::Transform*> {};

}  // namespace sharedvars
