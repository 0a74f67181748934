#pragma once

#include "engine/core/Event.h"

namespace Kestrolane {

// A trigger zone that reacts to the player, customers or staff. Its enter and exit handling is the
// component's own OnTriggerEnter and OnTriggerExit; these events tell the zone's feedback that a
// body came in or went out.
class IInteractionArea {
 public:
  virtual ~IInteractionArea() = default;

  virtual engine::Event<>& Entered() = 0;
  virtual engine::Event<>& Exited() = 0;
};

}  // namespace Kestrolane
