/*
 * Copies each known input message into its field and ignores other names. Move and Look are
 * vectors; Jump and Sprint hold a pressed state that stays until the next message of that name.
 */
#include "game/StoreV2/StarterAssetsInputs.h"

#include "engine/input/Input.h"

namespace Kestrolane {

void StarterAssetsInputs::OnInputAction(std::string_view action, const engine::input::InputValue& value) {
  if (action == "Move") {
    move = value.GetVector2();
  } else if (action == "Look") {
    if (cursorInputForLook) look = value.GetVector2();
  } else if (action == "Jump") {
    jump = value.IsPressed();
  } else if (action == "Sprint") {
    sprint = value.IsPressed();
  }
}

void StarterAssetsInputs::SetCursorState(bool newState) {
  engine::input::Input::Current().SetCursorLocked(newState);
}

}  // namespace Kestrolane
