#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Velmorant::Util {

// A held routine handle swapped and released on a host: the state machine's states and the
// interface kit keep at most one running routine per slot this way.
class RoutineSlot {
 public:
  // Stops the routine behind `handle` when there is one; `handle` becomes `routine` started on
  // `host`, or empty without a routine.
  static void Swap(engine::Behaviour& host, engine::RoutineHandle& handle,
                   std::optional<engine::Routine> routine) {
    if (handle.IsRunning()) host.StopRoutine(handle);
    handle = routine ? host.StartRoutine(std::move(*routine)) : engine::RoutineHandle();
  }
  // Stops the routine when there is a host, and always empties `handle`.
  static void Release(engine::Behaviour* host, engine::RoutineHandle& handle) {
    if (host != nullptr && handle.IsRunning()) host->StopRoutine(handle);
    handle = engine::RoutineHandle();
  }
};

}  // namespace Velmorant::Util
