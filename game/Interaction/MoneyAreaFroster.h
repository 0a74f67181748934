#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

// The drink machine's money area: the player stepping on it collects the machine's pile. Unlike
// the desk's and the tables' areas it is no zone for the feedback components.
class MoneyAreaFroster : public engine::Behaviour {
 public:
  // Declared for the zone feedback; never raised.
  engine::Event<> Entered;
  engine::Event<> Exited;

  // Editor field: the drink machine, a holder with its own money pile.
  engine::Ref<GoodsHolder> _froster;

  template <class V>
  void VisitFields(V& v) {
    v("_froster", _froster);
  }
};

}  // namespace Kestrolane
