/*
 * Forwards a component's routine and delayed-call requests to the current runtime's schedulers,
 * passing the component itself as the owner. Nothing is stored here, so stopping and cancelling
 * work by asking the same scheduler with the same owner.
 */
#include "engine/core/Behaviour.h"

#include <utility>

#include "engine/core/InvokeScheduler.h"
#include "engine/core/Runtime.h"

namespace engine {

bool Behaviour::IsActiveAndEnabled() const {
  return Enabled() && GetGameObject().ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return Runtime::Current().Routines().Start(*this, std::move(routine), {}, false);
}

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
  // The flag, not the text, marks a named start: it is true even if `name` is empty.
  return Runtime::Current().Routines().Start(*this, std::move(routine), std::move(name), true);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  Runtime::Current().Routines().Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
  Runtime::Current().Routines().StopNamed(*this, name);
}

void Behaviour::StopAllRoutines() {
  Runtime::Current().Routines().StopHost(*this);
}

void Behaviour::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
  // A single call passes rate 0 with repeating set to false.
  Runtime::Current().Invokes().Add(*this, std::move(name), delaySeconds, 0, false, std::move(action));
}

void Behaviour::InvokeRepeating(std::string name, float delaySeconds, float rateSeconds,
                                std::function<void()> action) {
  Runtime::Current().Invokes().Add(*this, std::move(name), delaySeconds, rateSeconds, true,
                                   std::move(action));
}

void Behaviour::CancelInvoke() {
  // Null stands for no name filter, which differs from a pointer to an empty name.
  Runtime::Current().Invokes().Cancel(*this, nullptr);
}

void Behaviour::CancelInvoke(std::string_view name) {
  // The pointer refers to this call's own parameter, so it is valid only until Cancel returns.
  Runtime::Current().Invokes().Cancel(*this, &name);
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return Runtime::Current().Invokes().IsInvoking(*this, name);
}

}  // namespace engine
