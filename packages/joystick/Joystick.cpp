/*
 * Turns pointer positions into a tilt: a press sets the centre, drags are measured from it, and
 * lifting or disabling clears the tilt.
 */
#include "packages/joystick/Joystick.h"

#include <string>

#include "engine/core/Runtime.h"

namespace joystick {
namespace {

engine::Vector2 ClampLength(engine::Vector2 direction) {
  const float length = direction.Magnitude();
  // Shorter vectors keep their length, and zero is never divided: (3, 4) becomes (0.6, 0.8), while
  // (0.3, 0) stays.
  return length > 1.0f ? direction / length : direction;
}

}  // namespace

void Joystick::SetRadius(float pixels) {
  // Written as a negation so that NaN is refused too; the old radius then stays.
  if (!(pixels > 0.0f)) {
    engine::Runtime::Current().GetLog().Error("Joystick: the radius must be positive, got " +
                                              std::to_string(pixels));
    return;
  }
  _radius = pixels;
}

void Joystick::OnPointerDown(engine::Vector2 screenPosition) {
  if (!IsActiveAndEnabled()) return;
  _held = true;
  _centre = screenPosition;
  _direction = engine::Vector2::Zero();
}

void Joystick::OnDrag(engine::Vector2 screenPosition) {
  if (!_held) return;
  // With a radius of 100, a drag 50 pixels right of the centre gives (0.5, 0).
  _direction = ClampLength((screenPosition - _centre) / _radius);
}

void Joystick::OnPointerUp(engine::Vector2 /*screenPosition*/) {
  Release();
}

void Joystick::SetDirection(engine::Vector2 direction) {
  if (!IsActiveAndEnabled()) return;
  _held = true;
  _direction = ClampLength(direction);
}

void Joystick::Release() {
  _held = false;
  _direction = engine::Vector2::Zero();
}

}  // namespace joystick
