#pragma once

#include "engine/core/Behaviour.h"

namespace vn::corelib {

// A placeholder component: its start and per-frame hooks do nothing.
class KWeb : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& /*visitor*/) {}

 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace vn::corelib
