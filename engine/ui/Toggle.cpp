/*
 * Flips a toggle on click and reports changes of its state.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool isOn, bool notify) {
  if (isOn == _isOn) return;
  // Stored before raising, so a handler that calls IsOn() sees the new state.
  _isOn = isOn;
  if (notify) OnValueChanged.Raise(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

}  // namespace engine::ui
