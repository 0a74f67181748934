/*
 * Repositions the arrow around the player every frame while both objects exist, then measures the
 * distance from player to target and finishes once it is short enough. The distance is taken
 * between those two, not from the arrow.
 */
#include "game/kit/Components/PointerArrow.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/kit/Systems/Math.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void PointerArrow::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!Target) log->Warning("Pointer Arrow target is null.");
    if (_setPlayerManually && !_player) log->Error("Pointer Arrow player is null.");
  }
  if (!_setPlayerManually)
    _player = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag("Player"));
}

void PointerArrow::Update() {
  if (!Target || !_player) return;
  FollowTarget();
  const float distance =
      engine::Vector3::Distance(Target->GetTransform().Position(), _player->GetTransform().Position());
  // The comparison is strict, so a reach distance of 0 is never met.
  if (distance < _reachDistance) ReachTarget();
}

void PointerArrow::FollowTarget() {
  if (!Target || !_player) return;
  const engine::Vector3 target = Target->GetTransform().Position();
  const engine::Vector3 player = _player->GetTransform().Position();
  const engine::Vector3 offset = target - player;
  const float length = offset.Magnitude();
  // When player and target nearly coincide, a zero direction avoids dividing by a tiny length, and
  // the arrow sits at the player plus the offset.
  const engine::Vector3 direction =
      length < engine::Vector3::kNormalizeThreshold ? engine::Vector3::Zero() : offset / length;
  engine::Transform& transform = GetTransform();
  transform.SetPosition(player + direction * _distanceToPlayer + _positionOffset);
  // The arrow is moved first because the look is taken from its transform. The heading alone is
  // kept; tilt and roll come from the offset.
  const float heading = Extensions::Math::LookAt(target, transform).EulerAngles().y;
  transform.SetEulerAngles({_eulerAnglesOffset.x, heading + _eulerAnglesOffset.y, _eulerAnglesOffset.z});
}

void PointerArrow::ReachTarget() {
  OnReach.Raise();
  if (_reachAction == ReachAction::Destroy) {
    engine::Object::Destroy(GetGameObject());
  } else {
    GetGameObject().SetActive(false);
  }
}

}  // namespace Kestrolane
