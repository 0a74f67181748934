#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/Interaction/IInteractionArea.h"

namespace Kestrolane {

// A behaviour that is an interaction zone by itself: it owns the entry and exit notices the zone
// feedback components listen to.
class InteractionZone : public engine::Behaviour, public IInteractionArea {
 public:
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

 private:
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
