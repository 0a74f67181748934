/*
 * Passes registrations on to three UpdateQueue objects and dispatches each one from its own
 * KSystem event. Apart from the id counter the queues share nothing, so the same callback can be
 * registered in more than one of them and has to be removed from each with the matching function.
 */
#include "CoreLib/Runtime/System/KUpdate.h"

#include <utility>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

struct KUpdate::Statics {
  Statics() {
    KSystem::OnUpdate().Add(&KUpdate::UpdateFrame);
    KSystem::OnLateUpdate().Add(&KUpdate::LateUpdateFrame);
    KSystem::OnFixedUpdate().Add(&KUpdate::FixedUpdateFrame);
  }

  // Must stay above the queues, which hold a reference to it: members are destroyed in reverse
  // order, so the counter outlives them.
  int32_t counter = 1;
  UpdateQueue updateQueue{counter};
  UpdateQueue lateUpdateQueue{counter};
  UpdateQueue fixedUpdateQueue{counter};
};

KUpdate::Statics& KUpdate::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

int32_t KUpdate::OnUpdate(engine::Action<> callback, int32_t priority, bool once, int32_t delayInFrame) {
  return State().updateQueue.Add(std::move(callback), priority, once, delayInFrame);
}

int32_t KUpdate::OnLateUpdate(engine::Action<> callback, int32_t priority, bool once, int32_t delayInFrame) {
  return State().lateUpdateQueue.Add(std::move(callback), priority, once, delayInFrame);
}

int32_t KUpdate::OnFixedUpdate(engine::Action<> callback, int32_t priority, bool once, int32_t delayInFrame) {
  return State().fixedUpdateQueue.Add(std::move(callback), priority, once, delayInFrame);
}

void KUpdate::RemoveUpdate(const engine::Action<>& callback) {
  State().updateQueue.Remove(callback);
}

void KUpdate::RemoveLateUpdate(const engine::Action<>& callback) {
  State().lateUpdateQueue.Remove(callback);
}

void KUpdate::RemoveFixedUpdate(const engine::Action<>& callback) {
  State().fixedUpdateQueue.Remove(callback);
}

void KUpdate::UpdateFrame() {
  State().updateQueue.Dispatch();
}

void KUpdate::LateUpdateFrame() {
  State().lateUpdateQueue.Dispatch();
}

void KUpdate::FixedUpdateFrame() {
  State().fixedUpdateQueue.Dispatch();
}

}  // namespace vn::corelib
