#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Velmorant::Util {

// Spins its object about the enabled local axes at constant speeds (degrees per second), counting
// the angles up without wrapping.
class SimpleRotation : public engine::Behaviour {
 public:
  bool EnableX() const { return _x; }
  void SetEnableX(bool on) { _x = on; }
  bool EnableY() const { return _y; }
  void SetEnableY(bool on) { _y = on; }
  bool EnableZ() const { return _z; }
  void SetEnableZ(bool on) { _z = on; }
  float SpeedX() const { return _speedX; }
  void SetSpeedX(float speed) { _speedX = speed; }
  float SpeedY() const { return _speedY; }
  void SetSpeedY(float speed) { _speedY = speed; }
  float SpeedZ() const { return _speedZ; }
  void SetSpeedZ(float speed) { _speedZ = speed; }
  void SetEnableRot(bool on) { _enableRot = on; }
  // The current angles.
  engine::Vector3 Angles() const { return _rot; }

  template <class V>
  void VisitFields(V& v) {
    v("_x", _x);
    v("_y", _y);
    v("_z", _z);
    v("_speedX", _speedX);
    v("_speedY", _speedY);
    v("_speedZ", _speedZ);
    v("_enableRot", _enableRot);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _x = false, _y = false, _z = false;
  float _speedX = 0, _speedY = 0, _speedZ = 0;
  bool _enableRot = false;
  engine::Vector3 _rot;
};

}  // namespace Velmorant::Util
