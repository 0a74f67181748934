#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// Turns its object to look along a direction.
class ModelRotation : public engine::Behaviour {
 public:
  void Rotate(engine::Vector3 direction) {
    GetTransform().SetRotation(engine::Quaternion::LookRotation(direction));
  }

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
