#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// Marks the zone whose purchase shows the world-map button: the zone looks for it among its
// children.
class SetActiveBtnMap : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
