#pragma once

#include <string_view>

#include "CoreLib/Runtime/System/FrameEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

// The frame pump: one persistent scene object that raises the library's per-frame, after-update
// and physics-step events, and hosts routines for code without a scene object of its own. The
// first instance wins and is kept across scene loads; a later one removes its own component (its
// object stays). Without a live instance no event is raised.
class KSystem : public engine::Behaviour {
 public:
  // Raised each frame, after all per-frame updates of the frame, and each physics step.
  static vn::corelib::FrameEvent& OnUpdate();
  static vn::corelib::FrameEvent& OnLateUpdate();
  static vn::corelib::FrameEvent& OnFixedUpdate();

  // The live instance, or null.
  static KSystem* Api();

  // Routines hosted by the live instance. Without one, a start is refused with an error log and
  // gives an empty handle, and a stop does nothing.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void StopRoutine(const engine::RoutineHandle& handle);
  static void StopRoutine(std::string_view routineName);

  template <class V>
  void VisitFields(V& /*visitor*/) {}  // no editor fields

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;

 private:
  struct Statics;
  static Statics& State();
};
