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
class CustomerSpawner;

// A store's entrance on the world map: a customer that walks in waits timeWaitToEnter seconds and
// is sent back to its spawner, and the customers waiting behind it move up their line.
class StoreZone : public engine::Behaviour, public ITarget, public IInteractionArea {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }
  // Never raised: the entrance is not a pad the player steps on.
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  engine::Ref<CustomerSpawner> _customerSpawner;
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  float timeWaitToEnter = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_customerSpawner", _customerSpawner);
    v("_clientWaitPoints", _clientWaitPoints);
    v("timeWaitToEnter", timeWaitToEnter);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine SendBack(engine::Ref<Client> client);

  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
