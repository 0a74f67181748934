/*
 * Runs one timed wait for each staff filler inside the trigger and, when it ends, moves that
 * filler on to its next target; leaving early calls the wait off.
 */
#include "game/Interaction/GoodSpawner.h"

#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffFiller.h"

namespace Kestrolane {

bool GoodSpawner::IsWaiting(StaffFiller& filler) const {
  // An entry outlives its wait until the filler leaves, so finding one is not enough: the routine
  // must still be running.
  const auto found = _waits.find(engine::Ref<StaffFiller>(filler));
  return found != _waits.end() && found->second.IsRunning();
}

void GoodSpawner::OnTriggerEnter(engine::Collider& other) {
  StaffFiller* filler = other.GetComponent<StaffFiller>();
  if (filler == nullptr) return;
  const engine::Ref<StaffFiller> key(filler);
  if (auto found = _waits.find(key); found != _waits.end()) StopRoutine(found->second);
  _waits[key] = StartRoutine(SendOn(key));
}

void GoodSpawner::OnTriggerExit(engine::Collider& other) {
  StaffFiller* filler = other.GetComponent<StaffFiller>();
  if (filler == nullptr) return;
  const auto found = _waits.find(engine::Ref<StaffFiller>(filler));
  if (found == _waits.end()) return;
  StopRoutine(found->second);
  _waits.erase(found);
}

engine::Routine GoodSpawner::SendOn(engine::Ref<StaffFiller> filler) {
  co_await engine::WaitForSeconds(timeWaitFillGoods);
  // The filler can be destroyed during the wait, so the reference is resolved only afterwards.
  if (StaffFiller* live = filler.Get()) live->SetNextTarget();
}

}  // namespace Kestrolane
