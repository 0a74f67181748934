#pragma once

#include "engine/input/ButtonState.h"
#include "engine/math/Vector2.h"

namespace engine::input {

// A pointing device with one main control: the primary touch of a touch screen or the left mouse
// button. Positions are in screen pixels from the lower-left. The device side is set by a test or
// the runner; the frame's input step latches it.
class Pointer {
 public:
  // Device side: pressed state and position for the next frame.
  void Set(bool pressed, Vector2 position) {
    _devicePressed = pressed;
    _devicePosition = position;
  }

  // Frame side.
  const ButtonState& Press() const { return _press; }
  bool IsPressed() const { return _press.IsPressed(); }
  bool WasPressedThisFrame() const { return _press.WasPressedThisFrame(); }
  bool WasReleasedThisFrame() const { return _press.WasReleasedThisFrame(); }
  Vector2 Position() const { return _position; }
  // Movement since the previous frame.
  Vector2 Delta() const { return _delta; }

  void Latch() {
    _press.Latch(_devicePressed);
    _delta = _devicePosition - _position;
    _position = _devicePosition;
  }

 private:
  bool _devicePressed = false;
  Vector2 _devicePosition;
  ButtonState _press;
  Vector2 _position;
  Vector2 _delta;
};

}  // namespace engine::input
