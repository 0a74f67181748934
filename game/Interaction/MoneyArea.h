#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Interaction/InteractionZone.h"

namespace Kestrolane {

class Cashier;

// The cash desk's money area: the player stepping on it collects the desk's pile.
class MoneyArea : public InteractionZone {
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
};

}  // namespace Kestrolane
