#pragma once

#include "engine/core/Behaviour.h"

namespace Velmorant::Util {

// An empty base of scene components.
class BehaviourBase : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& /*visitor*/) {}  // no editor fields
};

}  // namespace Velmorant::Util
