#include "game/Util/Runtime/AutoRecycle.h"

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"

namespace Kestrolane::Utils {

void AutoRecycle::Awake() {
  const engine::Transform& transform = GetTransform();
  initialPos = transform.LocalPosition();
  initialScale = transform.LocalScale();
  initialQuat = transform.LocalRotation();
}

void AutoRecycle::OnEnable() {
  if (resetPos) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(initialPos);
    transform.SetLocalRotation(initialQuat);
    transform.SetLocalScale(initialScale);
  }
  if (lifeTimeSecs < 0.0f) return;
  StopRoutine(_recycle);
  _recycle = StartRoutine(Recycle());
}

void AutoRecycle::OnDisable() {
  StopRoutine(_recycle);
  _recycle = {};
}

engine::Routine AutoRecycle::Recycle() {
  co_await engine::WaitForSeconds(lifeTimeSecs);
  // Given back from inside this routine: the handle is cleared so that the disable the pool causes
  // does not stop the routine that is running.
  _recycle = {};
  engine::GameObject& object = GetGameObject();
  if (!vn::corelib::KPool::Return(engine::Ref<engine::GameObject>(&object))) object.SetActive(false);
}

}  // namespace Kestrolane::Utils
