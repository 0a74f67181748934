#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/ITarget.h"
#include "game/TargetPoints/StaffTargetPoint.h"

namespace Kestrolane {

class Client;

// A world-map place customers walk to: its wait points are its customer points, it has no icon and
// no staff points, and as a trigger area it never raises Entered or Exited (the player never walks
// the map). A customer that walks into its trigger starts the station's own routine.
class WaitPointStation : public engine::Behaviour, public ITarget, public IInteractionArea {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;

 protected:
  void OnTriggerEnter(engine::Collider& other) final;
  virtual engine::Routine OnClientEntered(engine::Ref<Client> client) = 0;

 private:
  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
