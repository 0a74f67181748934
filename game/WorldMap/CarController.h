#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// A world-map car on a loop of waypoints: hidden until startDelay has passed, then driving
// straight from waypoint to waypoint at `speed`, forward or in reverse order, wrapping around.
class CarController : public engine::Behaviour {
 public:
  int32_t CurrentWaypointIndex() const { return currentWaypointIndex; }

  // Editor fields.
  engine::Ref<engine::GameObject> car;
  std::vector<engine::Vector3> waypoints;
  float speed = 10.0f;
  float waypointTolerance = 1.0f;
  float startDelay = 0.0f;
  bool isReversing = false;

  template <class V>
  void VisitFields(V& v) {
    v("car", car);
    v("waypoints", waypoints);
    v("speed", speed);
    v("waypointTolerance", waypointTolerance);
    v("startDelay", startDelay);
    v("isReversing", isReversing);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  int32_t currentWaypointIndex = 0;
  float timer = 0.0f;
};

}  // namespace Kestrolane
