#pragma once

#include <cstdint>
#include <memory>

#include "engine/content/Template.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// The buy zone's look; only scaleTo has a reader (the goods generator's target scale). The
// particle system is named by its template.
struct BuyZoneConfig {
  std::shared_ptr<const engine::Template> particle;
  engine::Vector3 scaleTo;
  float timeScale = 0.0f;
  float TimeWaitBuyZone = 0.0f;
  int32_t NumberMoneyMoveToZone = 0;

  template <class V>
  void VisitFields(V& v) {
    v("particle", particle);
    v("scaleTo", scaleTo);
    v("timeScale", timeScale);
    v("TimeWaitBuyZone", TimeWaitBuyZone);
    v("NumberMoneyMoveToZone", NumberMoneyMoveToZone);
  }
};

}  // namespace Kestrolane
