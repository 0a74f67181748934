/*
 * Plays one of two named animator states when a zone reports an entry or an exit. The zone is
 * looked up once in Awake, and the subscriptions last only while the component is enabled.
 */
#include "game/Animations/InteractionIceScreamAnim.h"

#include <algorithm>

namespace Kestrolane {

void InteractionIceScreamAnim::Awake() {
  _duration = std::max(_duration, 0.0f);
  _area = engine::Ref<IInteractionArea>(GetComponent<IInteractionArea>());
}

void InteractionIceScreamAnim::OnEnable() {
  // With no zone found, nothing is subscribed and the lid gets no events.
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() += engine::Action<>(this, &InteractionIceScreamAnim::OnEntered);
    area->Exited() += engine::Action<>(this, &InteractionIceScreamAnim::OnExited);
  }
}

void InteractionIceScreamAnim::OnDisable() {
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() -= engine::Action<>(this, &InteractionIceScreamAnim::OnEntered);
    area->Exited() -= engine::Action<>(this, &InteractionIceScreamAnim::OnExited);
  }
}

void InteractionIceScreamAnim::OnEntered() {
  if (engine::Animator* animator = _animator.Get()) animator->Play(_animOpen);
}

void InteractionIceScreamAnim::OnExited() {
  if (engine::Animator* animator = _animator.Get()) animator->Play(_animClose);
}

}  // namespace Kestrolane
