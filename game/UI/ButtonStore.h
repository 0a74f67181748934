#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// The world-map button: stores the running boosts' time left, then loads the world map.
class ButtonStore : public engine::Behaviour {
 public:
  static constexpr const char* kWorldMapScene = "WorldMap";

  void GotoScene();

  template <class V>
  void VisitFields(V&) {}
};

}  // namespace Kestrolane
