/*
 * Play sets the target to its largest scale and queues ScaleDown, which shrinks it each update
 * until it reaches minScale and then takes itself off the queue.
 */
#include "CoreLib/Runtime/Motion/KScale.h"

#include "CoreLib/Runtime/System/KUpdate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

namespace {

// Built anew for each call from the same object and method, so the callback given to RemoveUpdate
// matches the one Play queued.
engine::Action<> Step(KScale& scale, void (KScale::*method)()) {
  return engine::Action<>(engine::Ref<KScale>(&scale), method);
}

}  // namespace

void KScale::Play() {
  currentScale = maxScale;
  ApplyScale();
  if (autoHide) {
    if (engine::GameObject* object = target.Get()) object->SetActive(true);
  }
  KUpdate::OnUpdate(Step(*this, &KScale::ScaleDown), 0, false, 0);
}

void KScale::ScaleDown() {
  currentScale -= engine::Runtime::Current().GetTime().DeltaTime() * scaleDownSpeed;
  // Clamped so a long frame cannot overshoot: 1.1 less 0.3 with a minimum of 1 ends at 1.
  if (currentScale <= minScale) {
    currentScale = minScale;
    ApplyScale();
    if (autoHide) {
      if (engine::GameObject* object = target.Get()) object->SetActive(false);
    }
    KUpdate::RemoveUpdate(Step(*this, &KScale::ScaleDown));
  }
  ApplyScale();
}

void KScale::ApplyScale() {
  if (engine::GameObject* object = target.Get()) {
    object->GetTransform().SetLocalScale({currentScale, currentScale, currentScale});
  }
}

void KScale::OnDestroy() {
  // Destruction can come in the middle of a shrink, while the step is still queued.
  KUpdate::RemoveUpdate(Step(*this, &KScale::ScaleDown));
}

}  // namespace vn::corelib
