#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where the world is heard from: its object's position. The headless engine mixes nothing; the
// component records the ear's place for whoever moves it.
class AudioListener : public Behaviour {
 public:
  Vector3 Position() const { return GetTransform().Position(); }
  void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }

  template <class V>
  void VisitFields(V& /*v*/) {}
};

}  // namespace engine
