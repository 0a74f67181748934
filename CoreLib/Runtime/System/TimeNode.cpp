/*
 * Runs a node's callback and logs whatever it throws, so that the timeline's pass carries on.
 */
#include "CoreLib/Runtime/System/TimeNode.h"

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

void TimeNodeAction::Trigger() {
  if (!action) return;
  try {
    action();
  } catch (...) {
    engine::Runtime::Current().GetLog().Warning(CurrentExceptionText());
  }
}

}  // namespace vn::corelib
