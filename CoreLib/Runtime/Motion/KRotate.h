#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace vn::corelib {

// Spins its object by the Euler angles `speed` (degrees) every frame, not scaled by the frame time,
// starting from the identity whatever the object's rotation was.
class KRotate : public engine::Behaviour {
 public:
  engine::Vector3 speed;
  engine::Quaternion localRot = engine::Quaternion::Identity();

  template <class V>
  void VisitFields(V& v) {
    v("speed", speed);
  }

 protected:
  void Update() override;
};

}  // namespace vn::corelib
