#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/input/InputValue.h"

namespace engine::input {

// Sends input-action messages to the receivers on its object. No device on the phone drives the
// actions, so they come only from Send (tests, development tools).
class PlayerInput : public Behaviour {
 public:
  // Delivers the action to every enabled IInputActionReceiver component of this object, in component
  // order; nothing while this component is not active and enabled.
  void Send(std::string_view action, const InputValue& value);
};

}  // namespace engine::input
