#pragma once

#include "engine/core/Behaviour.h"

namespace Velmorant::Util {

// An empty base of scene components.
class BehaviourBase : public engine::Behaviour {};

}  // namespace Velmorant::Util
