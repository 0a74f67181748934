/*
 * Forwards the engine's update callbacks to three shared events and lends its live instance to
 * routines started through static calls. The events sit in the runtime statics and not in the
 * component, so they can be subscribed to before an instance awakes and outlast its destruction.
 */
#include "CoreLib/Runtime/System/KSystem.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

struct KSystem::Statics {
  vn::corelib::FrameEvent update{"KSystem.onUpdate"};
  vn::corelib::FrameEvent lateUpdate{"KSystem.onLateUpdate"};
  vn::corelib::FrameEvent fixedUpdate{"KSystem.onFixedUpdate"};
  engine::Ref<KSystem> api;
};

KSystem::Statics& KSystem::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

vn::corelib::FrameEvent& KSystem::OnUpdate() {
  return State().update;
}

vn::corelib::FrameEvent& KSystem::OnLateUpdate() {
  return State().lateUpdate;
}

vn::corelib::FrameEvent& KSystem::OnFixedUpdate() {
  return State().fixedUpdate;
}

KSystem* KSystem::Api() {
  return State().api.Get();
}

engine::RoutineHandle KSystem::StartRoutine(engine::Routine routine) {
  KSystem* api = Api();
  if (api == nullptr) {
    engine::Runtime::Current().GetLog().Error("KSystem.StartRoutine: no live KSystem instance");
    return {};
  }
  // The qualified name is needed: a plain StartRoutine would find the static method itself and
  // recurse without end.
  return api->Behaviour::StartRoutine(std::move(routine));
}

void KSystem::StopRoutine(const engine::RoutineHandle& handle) {
  if (KSystem* api = Api()) api->Behaviour::StopRoutine(handle);
}

void KSystem::StopRoutine(std::string_view routineName) {
  if (KSystem* api = Api()) api->Behaviour::StopRoutine(routineName);
}

void KSystem::Awake() {
  Statics& state = State();
  // A destroyed instance reads as null, so a new one can take over.
  if (KSystem* live = state.api.Get(); live != nullptr && live != this) {
    engine::Runtime::Current().GetLog().Warning("Multiple KSystem instance exist!");
    Destroy(this);
    // Leaves before the assignment below, so that the live instance keeps its place.
    return;
  }
  state.api = this;
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
}

void KSystem::Update() {
  OnUpdate().Raise();
}

void KSystem::LateUpdate() {
  OnLateUpdate().Raise();
}

void KSystem::FixedUpdate() {
  OnFixedUpdate().Raise();
}
