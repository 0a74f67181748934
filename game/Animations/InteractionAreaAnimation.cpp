/*
 * Scales an object with tweens driven by a zone's enter and exit events. Awake records the resting
 * scale that OnExited returns to, so it has to run before the first exit. Each handler starts its
 * own tween and kills the one held by the other.
 */
#include "game/Animations/InteractionAreaAnimation.h"

#include <algorithm>

#include "packages/tween/Tweens.h"

namespace Kestrolane {

void InteractionAreaAnimation::Awake() {
  _duration = std::max(_duration, 0.0f);
  _area = engine::Ref<IInteractionArea>(GetComponent<IInteractionArea>());
  if (engine::GameObject* scaled = _scaliningObject.Get())
    _starttedScale = scaled->GetTransform().LocalScale();
}

void InteractionAreaAnimation::OnEnable() {
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() += engine::Action<>(this, &InteractionAreaAnimation::OnEntered);
    area->Exited() += engine::Action<>(this, &InteractionAreaAnimation::OnExited);
  }
}

// This only drops the subscriptions; it does not kill a tween that is still running.
void InteractionAreaAnimation::OnDisable() {
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() -= engine::Action<>(this, &InteractionAreaAnimation::OnEntered);
    area->Exited() -= engine::Action<>(this, &InteractionAreaAnimation::OnExited);
  }
}

void InteractionAreaAnimation::OnEntered() {
  tweentstarttedScale.Kill();
  if (engine::GameObject* scaled = _scaliningObject.Get())
    tweentargetScale = tween::Scale(scaled->GetTransform(), _targetScale, _duration);
}

void InteractionAreaAnimation::OnExited() {
  // Both tweens write the same local scale, so the grow has to stop before the shrink starts or
  // the two would pull against each other.
  tweentargetScale.Kill();
  if (engine::GameObject* scaled = _scaliningObject.Get())
    tweentstarttedScale = tween::Scale(scaled->GetTransform(), _starttedScale, _duration);
}

}  // namespace Kestrolane
