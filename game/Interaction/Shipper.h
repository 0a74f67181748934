#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// Marks a moving object that delivers goods to a generator through a TriggerShipper.
class Shipper : public engine::Behaviour {
 public:
  // Editor field: where the goods it delivers are created.
  engine::Ref<engine::GameObject> PointSpawn;

  template <class V>
  void VisitFields(V& v) {
    v("PointSpawn", PointSpawn);
  }
};

}  // namespace Kestrolane
