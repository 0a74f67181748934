/*
 * Polls the flag once per frame and re-arms it on release.
 */
#include "framework/Util/CoroutineWaiter.h"

#include "engine/core/Wait.h"

namespace Velmorant::Util {

engine::Routine CoroutineWaiter::Wait() {
  while (_isWait) co_await engine::WaitForNextFrame();
  // Re-arming here consumes the signal.
  _isWait = true;
}

}  // namespace Velmorant::Util
