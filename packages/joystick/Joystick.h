#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace joystick {

// The on-screen joystick. A finger put down anywhere on it becomes the stick's centre; dragging
// away from the centre tilts the stick, fully at Radius() pixels and beyond. Shown and hidden
// through its object; while hidden or disabled it takes no pointer input and reads as released.
class Joystick : public engine::Behaviour {
 public:
  // The tilt: x right, y up, length at most 1. Zero while released.
  engine::Vector2 Direction() const { return _direction; }
  float Horizontal() const { return _direction.x; }
  float Vertical() const { return _direction.y; }
  bool IsHeld() const { return _held; }

  // Pixels from the centre to full tilt. A value that is not positive is refused with an error log.
  float Radius() const { return _radius; }
  void SetRadius(float pixels);

  // The editor field: "Radius" (pixels to full tilt).
  template <class V>
  void VisitFields(V& v) {
    v("Radius", _radius);
  }

  // Pointer input from the interface, in screen pixels.
  void OnPointerDown(engine::Vector2 screenPosition);
  void OnDrag(engine::Vector2 screenPosition);
  void OnPointerUp(engine::Vector2 screenPosition);

  // Tilts the stick as a finger would, the length clamped to 1: for tests and scripted input.
  void SetDirection(engine::Vector2 direction);
  // The forced release, as if the finger were lifted: the direction becomes zero.
  void Release();

 protected:
  void OnDisable() override { Release(); }

 private:
  engine::Vector2 _centre;
  engine::Vector2 _direction;
  float _radius = 100.0f;
  bool _held = false;
};

}  // namespace joystick
