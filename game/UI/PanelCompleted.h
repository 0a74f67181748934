#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// The store-completed panel: its control points the tutorial at the store's exit to the world map.
class PanelCompleted : public engine::Behaviour {
 public:
  // Queues a step at the store's exit, when the store has one, and closes the panel.
  void ShowTutAtTrigger();

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
