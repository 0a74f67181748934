#pragma once

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "game/Interaction/InteractionZone.h"

namespace Kestrolane {

class StaffFiller;

// The zone beside a goods generator where a staff filler takes goods: `timeWaitFillGoods` after it
// enters, the filler is sent to its next station. Entering again starts the wait over.
class GoodSpawner : public InteractionZone {
 public:
  bool IsWaiting(StaffFiller& filler) const;

  // Editor field.
  float timeWaitFillGoods = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    v("timeWaitFillGoods", timeWaitFillGoods);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  struct RefHash {
    size_t operator()(const engine::Ref<StaffFiller>& ref) const { return ref.Hash(); }
  };

  engine::Routine SendOn(engine::Ref<StaffFiller> filler);

  std::unordered_map<engine::Ref<StaffFiller>, engine::RoutineHandle, RefHash> _waits;
};

}  // namespace Kestrolane
