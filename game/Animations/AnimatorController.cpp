/*
 * Starts the idle or walking state by name on the Animator found in Awake, and does nothing when
 * there is none.
 */
#include "game/Animations/AnimatorController.h"

namespace Kestrolane {

void AnimatorController::Awake() {
  _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimatorController::PlayIdle() {
  if (engine::Animator* animator = _animator.Get()) animator->Play(kIdle);
}

void AnimatorController::PlayRun() {
  if (engine::Animator* animator = _animator.Get()) animator->Play(kWalking);
}

}  // namespace Kestrolane
