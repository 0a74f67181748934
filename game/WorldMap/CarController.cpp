/*
 * Drives the car object frame by frame: after the start delay, each Update either moves it toward
 * the current waypoint or, within tolerance, picks the next one.
 */
#include "game/WorldMap/CarController.h"

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"

namespace Kestrolane {

void CarController::Start() {
  if (engine::GameObject* body = car.Get()) body->SetActive(false);
}

void CarController::Update() {
  const float dt = engine::Runtime::Current().GetTime().DeltaTime();
  timer += dt;
  engine::GameObject* body = car.Get();
  if (timer < startDelay || waypoints.empty() || body == nullptr) return;
  if (!body->ActiveSelf()) body->SetActive(true);
  const auto count = static_cast<int32_t>(waypoints.size());
  // Restarts the loop if the list has become shorter than the index.
  if (currentWaypointIndex >= count) currentWaypointIndex = 0;
  engine::Transform& transform = body->GetTransform();
  const engine::Vector3 target = waypoints[static_cast<size_t>(currentWaypointIndex)];
  const engine::Vector3 toTarget = target - transform.Position();
  if (toTarget.Magnitude() >= waypointTolerance) {
    const engine::Vector3 direction = toTarget.Normalized();
    transform.SetPosition(transform.Position() + direction * (speed * dt));
    transform.SetRotation(engine::Quaternion::LookRotation(direction));
    return;
  }
  // Adding count - 1 steps back without going negative: with four waypoints, index 0 reversed
  // gives 3 % 4 = 3.
  currentWaypointIndex =
      isReversing ? (currentWaypointIndex + count - 1) % count : (currentWaypointIndex + 1) % count;
}

}  // namespace Kestrolane
