#pragma once

#include "engine/core/Behaviour.h"

namespace Velmorant::Core {

// An empty scene component that menu scenes carry by name.
class Menu : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& /*v*/) {}
};

}  // namespace Velmorant::Core
