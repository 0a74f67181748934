#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class Froster;

// The drink machine's money area: the player stepping on it collects the machine's pile. Unlike
// the desk's and the tables' areas it is no zone for the feedback components.
class MoneyAreaFroster : public engine::Behaviour {
 public:
  // Declared for the zone feedback; never raised.
  engine::Event<> Entered;
  engine::Event<> Exited;

  // Editor field.
  engine::Ref<Froster> _froster;

  template <class V>
  void VisitFields(V& v) {
    v("_froster", _froster);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrolane
