/*
 * Picks the object to move at start, the pivot or the camera itself, then brings it toward the
 * target at each physics step. Position and rotation are handled alike: a goal is built axis by
 * axis, and the object approaches it by a capped step.
 */
#include "game/kit/Components/PlayerCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void PlayerCamera::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!Target) log->Error("Player Camera: target is null.");
  }
  // Chosen once, whereas FixedUpdate tests _pivot anew for its offset; TryFindPivot therefore has
  // to run before Start.
  _mainTransform = _pivot ? _pivot : engine::Ref<engine::GameObject>(GetGameObject());
  GetTransform().SetLocalPosition(Offset);
}

void PlayerCamera::TryFindPlayer() {
  Target = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
}

void PlayerCamera::TryFindPivot() {
  _pivot = engine::Ref<engine::GameObject>(GetTransform().Root().GetGameObject());
}

void PlayerCamera::FixedUpdate() {
  engine::GameObject* target = Target.Get();
  engine::GameObject* moved = _mainTransform.Get();
  if (target == nullptr || moved == nullptr) return;
  engine::Transform& main = moved->GetTransform();
  const engine::Vector3 to = target->GetTransform().Position();
  const engine::Vector3 at = main.Position();
  // Without a pivot the camera itself moves, so it keeps its offset from the target.
  const engine::Vector3 offset = _pivot ? engine::Vector3::Zero() : Offset;
  // An axis that is not followed takes its current coordinate as the goal, so the step leaves it
  // unchanged.
  const engine::Vector3 goal{_followPositionX ? to.x + offset.x : at.x,
                             _followPositionY ? to.y + offset.y : at.y,
                             _followPositionZ ? to.z + offset.z : at.z};
  // Scaled by the physics step: a speed of 5 with a step of 0.02 moves at most 0.1 units.
  const float step = _movementSpeed * engine::Runtime::Current().GetTime().FixedDeltaTime();
  main.SetPosition(engine::Vector3::MoveTowards(at, goal, step));

  const engine::Vector3 toAngles = target->GetTransform().EulerAngles();
  const engine::Vector3 atAngles = main.EulerAngles();
  const engine::Quaternion goalRotation = engine::Quaternion::Euler(
      _followRotationX ? toAngles.x : atAngles.x, _followRotationY ? toAngles.y : atAngles.y,
      _followRotationZ ? toAngles.z : atAngles.z);
  // The speed is not scaled by time, so changing the physics rate changes the turn per second: 2
  // degrees at 50 steps make 100.
  main.SetRotation(engine::Quaternion::RotateTowards(main.Rotation(), goalRotation, _rotationSpeed));
}

}  // namespace Kestrolane
