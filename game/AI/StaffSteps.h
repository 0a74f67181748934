#pragma once

#include <deque>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/TargetPoints/ITarget.h"

// What the staff members' behaviours share: walking a queue of stations and the periodic search.
namespace Kestrolane::StaffSteps {

// Sends `staff` to the first live station of `targets`, dropping the ones gone before it: the
// station becomes its СurrentTarget, is raised through its TargetInited and announced to the walker.
// Nothing happens once no live station is left.
template <class Staff>
void SendToNextTarget(Staff& staff, std::deque<engine::Ref<ITarget>>& targets) {
  while (!targets.empty()) {
    engine::Ref<ITarget> next = std::move(targets.front());
    targets.pop_front();
    ITarget* target = next.Get();
    if (target == nullptr) continue;
    staff.СurrentTarget = next;
    staff.TargetInited.Raise(target);
    staff.PerformAction(target);
    return;
  }
}

// One frame of a periodic search's countdown: true once `remaining` has run below zero, which then
// starts again from `interval`.
inline bool SearchIsDue(float& remaining, float interval) {
  remaining -= engine::Runtime::Current().GetTime().DeltaTime();
  if (remaining >= 0.0f) return false;
  remaining = interval;
  return true;
}

}  // namespace Kestrolane::StaffSteps
