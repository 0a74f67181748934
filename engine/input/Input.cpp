#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

namespace engine::input {

Input::Input() {
  // The hook and this object both end with the runtime, which runs no frame step once it is going.
  Runtime::Current().Hooks().Add(FrameStep::Input, [this] { Latch(); });
}

Input& Input::Current() {
  return Runtime::Current().Statics<Input>();
}

void Input::Latch() {
  if (!_touchscreenPresent) {
    _touchscreen.PrimaryTouch().Set(false, _touchscreen.PrimaryTouch().Position());
    _touchscreen.SetTouchCount(0);
  }
  _touchscreen.Latch();
  _keyboard.Latch();
  _mouse.Latch();
}

}  // namespace engine::input
