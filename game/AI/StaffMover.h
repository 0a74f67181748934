#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/world/navigation/NavMeshAgent.h"

namespace Kestrolane {

// A staff member's walker. Its speed is set through ChangeSpeed, which the walker follows while it
// is enabled.
class StaffMover : public engine::Behaviour {
 public:
  // Sets the navigation agent's speed.
  void ChangeSpeedValue(float value);

  // Raised with a speed by the staff upgrades.
  engine::Event<float> ChangeSpeed;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::NavMeshAgent> _agent;
};

}  // namespace Kestrolane
