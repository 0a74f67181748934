/*
 * Enabling starts a routine that waits a frame before showing the followers; disabling ends that
 * routine and hides them.
 */
#include "framework/Util/VisibleFollower.h"

#include "engine/core/Wait.h"

namespace Velmorant::Util {

void VisibleFollower::SetVisibleFollowers(bool visible) {
  for (const auto& follower : _followers) {
    if (engine::GameObject* object = follower.Get()) object->SetActive(visible);
  }
}

void VisibleFollower::OnEnable() {
  _coShow = StartRoutine(Co_ShowFollowers());
}

void VisibleFollower::OnDisable() {
  // Without this, a disable during the wait could be followed by the show.
  if (_coShow.IsRunning()) StopRoutine(_coShow);
  _coShow = engine::RoutineHandle();
  SetVisibleFollowers(false);
}

engine::Routine VisibleFollower::Co_ShowFollowers() {
  co_await engine::WaitForNextFrame();
  SetVisibleFollowers(true);
}

}  // namespace Velmorant::Util
