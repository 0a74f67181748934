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

// A pass-through point on the world map: any customer walking through it goes on to its next
// station timeWaitToGo seconds later.
class EnterPoint : public engine::Behaviour, public ITarget, public IInteractionArea {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }
  // Never raised.
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  float timeWaitToGo = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
    v("timeWaitToGo", timeWaitToGo);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine SendOn(engine::Ref<Client> client);

  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane
