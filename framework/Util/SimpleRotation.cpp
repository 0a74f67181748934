/*
 * Adds speed times frame time to stored Euler angles and writes them back as the local rotation.
 */
#include "framework/Util/SimpleRotation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Velmorant::Util {

void SimpleRotation::Start() {
  _rot = GetTransform().LocalEulerAngles();
  // This can just switch the spin off; axes or speeds set later also need SetEnableRot(true).
  if ((!_x && !_y && !_z) || (_speedX == 0 && _speedY == 0 && _speedZ == 0)) _enableRot = false;
}

void SimpleRotation::Update() {
  if (!_enableRot) return;
  const float delta = engine::Runtime::Current().GetTime().DeltaTime();
  if (_x) _rot.x += _speedX * delta;
  if (_y) _rot.y += _speedY * delta;
  if (_z) _rot.z += _speedZ * delta;
  GetTransform().SetLocalRotation(engine::Quaternion::Euler(_rot));
}

}  // namespace Velmorant::Util
