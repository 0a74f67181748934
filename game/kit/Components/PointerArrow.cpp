#include "game/kit/Components/PointerArrow.h"

#include <cmath>
#include <memory>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/kit/Systems/Settings.h"

namespace Kestrolane {

namespace {

constexpr float kSamePoint = 0.00001f;
constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void PointerArrow::Start() {
  const std::shared_ptr<const Settings> settings = engine::Resources::Load<Settings>(Settings::kPath);
  if (settings && settings->ShowWarnings) {
    engine::Log& log = engine::Runtime::Current().GetLog();
    if (!Target) log.Warning("Pointer Arrow target is null.");
    if (_setPlayerManually && !_player) log.Error("Pointer Arrow player is null.");
  }
  if (_setPlayerManually) return;
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
    _player = engine::Ref<engine::GameObject>(player);
}

void PointerArrow::Update() {
  const engine::GameObject* target = Target.Get();
  const engine::GameObject* player = _player.Get();
  if (target == nullptr || player == nullptr) return;
  FollowTarget();
  if (engine::Vector3::Distance(target->GetTransform().Position(), player->GetTransform().Position()) <
      _reachDistance)
    ReachTarget();
}

void PointerArrow::FollowTarget() {
  const engine::GameObject* targetObject = Target.Get();
  const engine::GameObject* playerObject = _player.Get();
  if (targetObject == nullptr || playerObject == nullptr) return;
  const engine::Transform* target = &targetObject->GetTransform();
  const engine::Transform* player = &playerObject->GetTransform();
  const engine::Vector3 toTarget = target->Position() - player->Position();
  const float length = toTarget.Magnitude();
  const engine::Vector3 direction = length > kSamePoint ? toTarget / length : engine::Vector3();
  engine::Transform& self = GetGameObject().GetTransform();
  self.SetPosition(player->Position() + direction * _distanceToPlayer + _positionOffset);
  // The heading from the arrow to the target; a target on the arrow keeps the arrow's heading.
  const engine::Vector3 look = target->Position() - self.Position();
  const float heading = std::hypot(look.x, look.z) > kSamePoint
                            ? std::atan2(look.x, look.z) * kDegreesPerRadian
                            : self.EulerAngles().y - _eulerAnglesOffset.y;
  self.SetEulerAngles({_eulerAnglesOffset.x, heading + _eulerAnglesOffset.y, _eulerAnglesOffset.z});
}

void PointerArrow::ReachTarget() {
  OnReach.Raise();
  if (_reachAction == ReachAction::Destroy) {
    engine::Object::Destroy(&GetGameObject());
  } else {
    GetGameObject().SetActive(false);
  }
}

}  // namespace Kestrolane
