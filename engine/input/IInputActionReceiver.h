#pragma once

#include <string_view>

#include "engine/input/InputValue.h"

namespace engine::input {

// A component that takes the input-action messages ("Move", "Look", "Jump", ...) its object's
// PlayerInput sends.
class IInputActionReceiver {
 public:
  virtual void OnInputAction(std::string_view action, const InputValue& value) = 0;

 protected:
  ~IInputActionReceiver() = default;
};

}  // namespace engine::input
