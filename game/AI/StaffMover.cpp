#include "game/AI/StaffMover.h"

namespace Kestrolane {

void StaffMover::Awake() {
  _agent = GetGameObject().GetComponent<engine::NavMeshAgent>();
}

void StaffMover::OnEnable() {
  ChangeSpeed += {this, &StaffMover::ChangeSpeedValue};
}

void StaffMover::OnDisable() {
  ChangeSpeed -= {this, &StaffMover::ChangeSpeedValue};
}

void StaffMover::ChangeSpeedValue(float value) {
  if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetSpeed(value);
}

}  // namespace Kestrolane
