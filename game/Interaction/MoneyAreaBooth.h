#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class ExperienceBooth;

// The rest booth's money area: the player stepping on it collects the booth's pile. Unlike the
// desk's and the tables' areas it is no zone for the feedback components.
class MoneyAreaBooth : public engine::Behaviour {
 public:
  // Declared for the zone feedback; never raised.
  engine::Event<> Entered;
  engine::Event<> Exited;

  // Editor field.
  engine::Ref<ExperienceBooth> _booth;

  template <class V>
  void VisitFields(V& v) {
    v("_booth", _booth);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrolane
