#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Interaction/InteractionZone.h"

namespace Kestrolane {

class Cashier;

// The working spot in front of a cash desk: while the player stands on it the desk is worked. It
// ends the first-sale tutorial step two seconds after the first customer has reached a desk.
class CashierPosition : public InteractionZone {
 public:
  // Editor field.
  engine::Ref<Cashier> _cashier;

  template <class V>
  void VisitFields(V& v) {
    v("_cashier", _cashier);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDestroy() override;

 private:
  void CheckTutorial();
  engine::Routine FinishTutorial();
};

}  // namespace Kestrolane
