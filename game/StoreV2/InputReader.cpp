/*
 * Forwards joystick and action input into shared variables, each of which may be unset. Enabling
 * subscribes to inputEnable, whose handler switches the joystick, and Update writes the stick's
 * direction only while both are on. Action messages reach the same setters whatever inputEnable
 * says.
 */
#include "game/StoreV2/InputReader.h"

#include "engine/core/Callback.h"
#include "engine/input/Input.h"

namespace Kestrolane {

void InputReader::OnEnable() {
  if (!inputEnable) return;
  // Remembered so that OnDisable unsubscribes from the same asset even if inputEnable has been
  // replaced meanwhile.
  _listening = inputEnable.Get();
  _listening->OnValueChanged += engine::Action<const bool&>(this, &InputReader::OnInputEnableChanged);
  // The event tells of changes only, so the present value is applied by hand.
  OnInputEnableChanged(_listening->Value());
}

void InputReader::OnDisable() {
  if (_listening == nullptr) return;
  _listening->OnValueChanged -= engine::Action<const bool&>(this, &InputReader::OnInputEnableChanged);
  _listening = nullptr;
}

void InputReader::OnInputEnableChanged(const bool& enabled) {
  joystick::Joystick* stick = joystick.Get();
  if (!enabled) {
    if (stick != nullptr) stick->Release();
    // Update stops writing once input is off, so the last direction would otherwise stay in move.
    if (move) move->SetValue(engine::Vector2{});
  }
  if (stick != nullptr) stick->GetGameObject().SetActive(enabled);
}

void InputReader::Update() {
  joystick::Joystick* stick = joystick.Get();
  if (stick == nullptr || !stick->IsActiveAndEnabled() || !inputEnable || !inputEnable->Value()) return;
  MoveInput(stick->Direction());
}

void InputReader::OnInputAction(std::string_view action, const engine::input::InputValue& value) {
  if (action == "Move") {
    MoveInput(value.GetVector2());
  } else if (action == "Look") {
    if (cursorInputForLook) LookInput(value.GetVector2());
  } else if (action == "Jump") {
    JumpInput(value.IsPressed());
  } else if (action == "Sprint") {
    SprintInput(value.IsPressed());
  }
}

void InputReader::MoveInput(engine::Vector2 newMoveDirection) {
  if (move) move->SetValue(newMoveDirection);
}

void InputReader::LookInput(engine::Vector2 newLookDirection) {
  if (look) look->SetValue(newLookDirection);
}

void InputReader::JumpInput(bool newJumpState) {
  if (jump) jump->SetValue(newJumpState);
}

void InputReader::SprintInput(bool newSprintState) {
  if (sprint) sprint->SetValue(newSprintState);
}

// The argument is ignored, so gaining and losing focus both apply cursorLocked.
void InputReader::OnApplicationFocus(bool) {
  SetCursorState(cursorLocked);
}

void InputReader::SetCursorState(bool newState) {
  engine::input::Input::Current().SetCursorLocked(newState);
}

}  // namespace Kestrolane
