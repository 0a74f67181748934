#include "game/AI/StaffMover.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/AI/StaffFiller.h"
#include "game/AI/StaffMovement.h"
#include "game/TargetPoints/ITarget.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

// How a station is named in the log: its object's name.
std::string NameOf(const ITarget& target) {
  const auto* component = dynamic_cast<const engine::Component*>(&target);
  return component != nullptr ? component->GetGameObject().Name() : std::string("station");
}

}  // namespace

void StaffMover::Awake() {
  _agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
  staffMovement = GetGameObject().GetComponent<StaffMovement>();
}

void StaffMover::OnEnable() {
  ChangeSpeed += {this, &StaffMover::ChangeSpeedValue};
  if (StaffMovement* behaviour = staffMovement.Get())
    behaviour->actionMovement += {this, &StaffMover::ChooseTarget};
}

void StaffMover::OnDisable() {
  ChangeSpeed -= {this, &StaffMover::ChangeSpeedValue};
  if (StaffMovement* behaviour = staffMovement.Get())
    behaviour->actionMovement -= {this, &StaffMover::ChooseTarget};
}

void StaffMover::ChangeSpeedValue(float value) {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(value);
}

bool StaffMover::EmptyHand() const {
  const StaffMovement* behaviour = staffMovement.Get();
  return behaviour == nullptr || behaviour->IsEmptyHand();
}

void StaffMover::ChooseTarget(ITarget* target) {
  if (StaffTargetPoint* held = _point.Get()) held->Clear();
  if (target == nullptr) return;
  for (const engine::Ref<StaffTargetPoint>& candidate : target->StaffTargetPoints()) {
    if (StaffTargetPoint* point = candidate.Get(); point != nullptr && point->IsEmpty()) {
      _point = candidate;
      _isMove = true;
      return;
    }
  }
  engine::Runtime::Current().GetLog().Warning(NameOf(*target) + " To much staffs");
}

void StaffMover::Update() {
  const StaffTargetPoint* point = _point.Get();
  if (point == nullptr) return;
  if (engine::Vector3::Distance(point->Position(), GetTransform().Position()) < kRemainingDistance) {
    Stop();
    return;
  }
  Move();
}

void StaffMover::Move() {
  engine::NavMeshAgent* agent = _agent.Get();
  const StaffTargetPoint* point = _point.Get();
  if (agent == nullptr || point == nullptr || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
  agent->SetDestination(point->Position());
  Moved.Raise(EmptyHand());
}

void StaffMover::Stop() {
  const StaffTargetPoint* point = _point.Get();
  if (point == nullptr) return;
  tween.Kill();
  tween = tween::Rotate(GetTransform(), point->Rotation().EulerAngles(), _rotationDuration);
  Stoped.Raise(EmptyHand());
  if (!_isMove) return;
  _isMove = false;
  // Scaled time, and not cut short: a walker disabled meanwhile still reports its arrival. A walker
  // sent elsewhere during the turn has not arrived there: the report would tell its behaviour it
  // stands at the new station (a filler would drop its goods at the shelf).
  tween::DelayedCall(_rotationDuration, [self = engine::Ref<StaffMover>(this), arrivedAt = _point] {
    StaffMover* live = self.Get();
    if (live == nullptr || live->_point != arrivedAt) return;
    if (StaffMovement* behaviour = live->staffMovement.Get()) behaviour->CustomReachedTarget();
  });
}

}  // namespace Kestrolane
