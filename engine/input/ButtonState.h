#pragma once

namespace engine::input {

// One pressable control as a frame sees it: the device's state is latched once per frame, and the
// edges compare it with the previous frame's.
class ButtonState {
 public:
  bool IsPressed() const { return _pressed; }
  bool WasPressedThisFrame() const { return _pressed && !_wasPressed; }
  bool WasReleasedThisFrame() const { return !_pressed && _wasPressed; }

  // Takes the device's current state as this frame's.
  void Latch(bool pressed) {
    _wasPressed = _pressed;
    _pressed = pressed;
  }

 private:
  bool _pressed = false;
  bool _wasPressed = false;
};

}  // namespace engine::input
