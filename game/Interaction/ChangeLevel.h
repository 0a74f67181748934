#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// The store's exit to the world map: the player walking into its trigger loads the scene "WorldMap"
// once the world-map button has been unlocked ("ShowButtonStore" = 1).
class ChangeLevel : public engine::Behaviour {
 public:
  static constexpr const char* kWorldMapScene = "WorldMap";

  template <class V>
  void VisitFields(V&) {}

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Kestrolane
