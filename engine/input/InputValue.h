#pragma once

#include "engine/math/Vector2.h"

namespace engine::input {

// The value an input action carries: a two-axis vector for stick-like actions, a pressed state for
// buttons (a button action's vector is (1, 0) while pressed).
class InputValue {
 public:
  static InputValue Vector(Vector2 value) { return InputValue(value); }
  static InputValue Button(bool pressed) { return InputValue(pressed ? Vector2{1.0f, 0.0f} : Vector2{}); }

  Vector2 GetVector2() const { return _value; }
  bool IsPressed() const { return _value.SqrMagnitude() > 0.0f; }

 private:
  explicit InputValue(Vector2 value) : _value(value) {}

  Vector2 _value;
};

}  // namespace engine::input
