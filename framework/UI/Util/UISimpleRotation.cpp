/*
 * Advances an angle by speed times frame time and writes it as the local rotation, replacing any x
 * and y rotation.
 */
#include "framework/UI/Util/UISimpleRotation.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"

namespace Velmorant::UI::Util {

void UISimpleRotation::Update() {
  _rot += engine::Runtime::Current().GetTime().DeltaTime() * _rotationSpeed;
  // Negative speeds wrap too: -10 becomes 350.
  if (_rot < 0.0f) _rot += 360.0f;
  if (_rot > 360.0f) _rot -= 360.0f;
  GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, _rot}));
}

}  // namespace Velmorant::UI::Util
