#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Interaction/InteractionZone.h"

namespace Kestrolane {

class Table;

// A table's money area: the player stepping on it collects the table's pile. Like the desk's, it
// is a zone the feedback components can listen to.
class MoneyAreaTable : public InteractionZone {
 public:
  // Editor field.
  engine::Ref<Table> _table;

  template <class V>
  void VisitFields(V& v) {
    v("_table", _table);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrolane
