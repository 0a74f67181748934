#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// Marks a box's animator object; it has no behaviour.
class AnimatorBoxController : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
