#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Velmorant::UIv2 {

// An interface class that takes its buttons' and toggles' events.
class IClickEventable {
 public:
  virtual void OnButtonEvent(engine::ui::Button* button) = 0;
  virtual void OnToggleEvent(engine::ui::Toggle* toggle) = 0;

 protected:
  ~IClickEventable() = default;
};

}  // namespace Velmorant::UIv2
