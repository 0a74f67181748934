/*
 * Polls the pointer on each Update and steps between up and pressed, feeding the three callbacks.
 */
#include "framework/Util/SimpleMouseInput.h"

#include <utility>

#include "engine/input/Input.h"

namespace Velmorant::Util {

void SimpleMouseInput::Init(Callback onMouseDown, Callback onMouseMove, Callback onMouseUp) {
  _onMouseDown = std::move(onMouseDown);
  _onMouseMove = std::move(onMouseMove);
  _onMouseUp = std::move(onMouseUp);
}

void SimpleMouseInput::Update() {
  const engine::input::Pointer& mouse = engine::input::Input::Current().Mouse();
  const engine::Vector3 position{mouse.Position().x, mouse.Position().y, 0};
  if (!IsPressed) {
    // Needs a fresh press: after ReleaseMouse, a button still held stays silent until pressed
    // again.
    if (!mouse.WasPressedThisFrame()) return;
    IsPressed = true;
    FirstDownPosition = LastMousePosition = position;
    Delta = engine::Vector3::Zero();
    if (_onMouseDown) _onMouseDown(LastMousePosition);
    return;
  }
  // Delta and the last position are updated before the callbacks, so handlers read this step's
  // values.
  Delta = position - LastMousePosition;
  LastMousePosition = position;
  if (mouse.IsPressed()) {
    if (_onMouseMove) _onMouseMove(LastMousePosition);
    return;
  }
  IsPressed = false;
  if (_onMouseUp) _onMouseUp(LastMousePosition);
}

}  // namespace Velmorant::Util
