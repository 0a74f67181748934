#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/input/IInputActionReceiver.h"
#include "engine/math/Vector2.h"

namespace Kestrolane {

// The input messages into plain fields, as InputReader does into shared variables. Nothing in the
// game reads these fields.
class StarterAssetsInputs : public engine::Behaviour, public engine::input::IInputActionReceiver {
 public:
  void OnInputAction(std::string_view action, const engine::input::InputValue& value) override;
  void SetCursorState(bool newState);

  engine::Vector2 move;
  engine::Vector2 look;
  bool jump = false;
  bool sprint = false;
  bool analogMovement = false;
  bool cursorLocked = true;
  bool cursorInputForLook = true;

  template <class V>
  void VisitFields(V& v) {
    v("move", move);
    v("look", look);
    v("jump", jump);
    v("sprint", sprint);
    v("analogMovement", analogMovement);
    v("cursorLocked", cursorLocked);
    v("cursorInputForLook", cursorInputForLook);
  }

 protected:
  void OnApplicationFocus(bool) override { SetCursorState(cursorLocked); }
};

}  // namespace Kestrolane
