/*
 * Forwards a speed value to an animator that Start looks up on the same object, or to one assigned
 * by hand.
 */
#include "game/kit/Components/PlayerAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void PlayerAnimations::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (_useAnotherAnimator && !_animator) log->Error("Player Animations: animator is null.");
  }
  // Without the flag this overwrites whatever was assigned to _animator.
  if (!_useAnotherAnimator) _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void PlayerAnimations::UpdateAnimator(float speedMultiplier) {
  if (engine::Animator* animator = _animator.Get()) animator->SetFloat(SPEED_MULTIPLIER, speedMultiplier);
}

}  // namespace Kestrolane
