/*
 * Delivers an action within the call itself; nothing is queued for a later frame.
 */
#include "engine/input/PlayerInput.h"

#include "engine/input/IInputActionReceiver.h"

namespace engine::input {

void PlayerInput::Send(std::string_view action, const InputValue& value) {
  if (!IsActiveAndEnabled()) return;
  for (IInputActionReceiver* receiver : GetComponents<IInputActionReceiver>()) {
    // The interface does not derive from Component, so a cross-cast reaches the enabled flag.
    if (dynamic_cast<Component&>(*receiver).Enabled()) receiver->OnInputAction(action, value);
  }
}

}  // namespace engine::input
