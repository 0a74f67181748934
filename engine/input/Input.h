#pragma once

#include <cstdint>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/Touchscreen.h"

namespace engine::input {

// The input devices of the live runtime. Tests and the runner set the devices' state; the runtime's
// input step (after the physics steps, before Update) latches it once per frame, so every component
// sees one consistent state per frame and "this frame" edges last exactly one frame.
//
// The machine has no touch screen unless one is declared present: without it the primary touch
// reads as never pressed and touch counts as zero.
class Input {
 public:
  // Made on first use per runtime; registers the latch with the runtime's input step.
  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  static Input& Current();

  bool TouchscreenPresent() const { return _touchscreenPresent; }
  void SetTouchscreenPresent(bool present) { _touchscreenPresent = present; }
  Touchscreen& GetTouchscreen() { return _touchscreen; }

  Keyboard& GetKeyboard() { return _keyboard; }
  // The left button and position of a mouse.
  Pointer& Mouse() { return _mouse; }

  // Recorded only: nothing here draws a cursor.
  bool CursorLocked() const { return _cursorLocked; }
  void SetCursorLocked(bool locked) { _cursorLocked = locked; }

  // The input step: latches every device.
  void Latch();

 private:
  Touchscreen _touchscreen;
  Keyboard _keyboard;
  Pointer _mouse;
  bool _touchscreenPresent = false;
  bool _cursorLocked = false;
};

}  // namespace engine::input
