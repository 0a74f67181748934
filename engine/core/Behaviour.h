#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

// A component with an enabled flag, routines and delayed invokes: the base of game scripts.
class Behaviour : public Component {
 public:
  // Runs OnEnable or OnDisable inside the call when the object is active. Disabling does not stop
  // the component's routines.
  void SetEnabled(bool enabled) { ChangeEnabled(enabled); }
  // Enabled and on an active object.
  bool IsActiveAndEnabled() const;

  // Starts a routine hosted here; its first step runs inside the call. Refused with an error log,
  // returning an empty handle, when the object is inactive. The routine ends with its host: when
  // the host is destroyed or its object goes inactive.
  RoutineHandle StartRoutine(Routine routine);
  // As above, also stoppable by `name`.
  RoutineHandle StartRoutine(std::string name, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  // Stops the routines started here under `name`.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Calls `action` once, `delaySeconds` of scaled time from now, at the frame's invoke step (delay 0
  // runs in this frame's step if that has not passed yet). Cancelled when this component is
  // destroyed.
  void Invoke(std::string name, float delaySeconds, std::function<void()> action);
  // As Invoke, then every `rateSeconds` (at most once per frame).
  void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> action);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
};

}  // namespace engine
