#pragma once

#include "engine/core/Routine.h"

namespace Velmorant::Util {

// A one-shot signal a routine can wait on: one Signal() releases the first waiting routine to
// check, after which the waiter is armed again. A signal given before anyone waits releases the
// next wait at its first step.
class CoroutineWaiter {
 public:
  CoroutineWaiter() = default;

  // co_await inside a routine; the waiter must outlive the wait.
  engine::Routine Wait();
  void Signal() { _isWait = false; }

 private:
  bool _isWait = true;
};

}  // namespace Velmorant::Util
