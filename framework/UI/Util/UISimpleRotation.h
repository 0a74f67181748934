#pragma once

#include "engine/core/Behaviour.h"

namespace Velmorant::UI::Util {

// Spins the element endlessly about the z axis, the angle kept within 0 to 360 degrees.
class UISimpleRotation : public engine::Behaviour {
 public:
  // Degrees per second.
  float RotationSpeed() const { return _rotationSpeed; }
  void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
  // The current angle in degrees.
  float Rot() const { return _rot; }

  template <class V>
  void VisitFields(V& v) {
    v("_rotationSpeed", _rotationSpeed);
  }

 protected:
  void Update() override;

 private:
  float _rotationSpeed = 0.0f;
  float _rot = 0.0f;
};

}  // namespace Velmorant::UI::Util
