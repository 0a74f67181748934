#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/IInputActionReceiver.h"
#include "engine/math/Vector2.h"
#include "packages/joystick/Joystick.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssetFile.h"

namespace Kestrolane {

// From the on-screen joystick and the input messages to the shared input variables: copies the
// stick's direction into "input_move" each frame while "input_enable" is on, and shows or hides the
// joystick as "input_enable" changes (turning it off releases the stick and zeroes the move).
class InputReader : public engine::Behaviour, public engine::input::IInputActionReceiver {
 public:
  // Updates before the player's walker, so a push moves the figure in the same frame.
  static constexpr int32_t kScriptOrder = -100;

  void MoveInput(engine::Vector2 newMoveDirection);
  void LookInput(engine::Vector2 newLookDirection);
  void JumpInput(bool newJumpState);
  void SprintInput(bool newSprintState);
  void SetCursorState(bool newState);

  // The messages "Move", "Look" (only with cursorInputForLook), "Jump" and "Sprint".
  void OnInputAction(std::string_view action, const engine::input::InputValue& value) override;

  engine::Ref<joystick::Joystick> joystick;
  engine::AssetHandle<sharedvars::ScriptableVector2> move;
  engine::AssetHandle<sharedvars::ScriptableVector2> look;
  engine::AssetHandle<sharedvars::ScriptableBool> jump;
  engine::AssetHandle<sharedvars::ScriptableBool> sprint;
  engine::AssetHandle<sharedvars::ScriptableBool> inputEnable;
  engine::AssetHandle<sharedvars::ScriptableBool> analogMovement;
  bool cursorLocked = true;
  bool cursorInputForLook = true;

  template <class V>
  void VisitFields(V& v) {
    v("joystick", joystick);
    v("move", move);
    v("look", look);
    v("jump", jump);
    v("sprint", sprint);
    v("inputEnable", inputEnable);
    v("analogMovement", analogMovement);
    v("cursorLocked", cursorLocked);
    v("cursorInputForLook", cursorInputForLook);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void OnInputEnableChanged(const bool& enabled);

  sharedvars::ScriptableBool* _listening = nullptr;
};

}  // namespace Kestrolane
