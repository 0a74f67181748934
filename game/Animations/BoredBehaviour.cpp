/*
 * Writes a random pose number to the animator on state entry, checking for the parameter first so
 * that an animator without it draws nothing from the random stream.
 */
#include "game/Animations/BoredBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

void BoredBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& /*state*/) {
  if (!animator.HasParameterOfType(kClientIdle, engine::AnimatorControllerParameterType::Int)) return;
  animator.SetInteger(kClientIdle, engine::Runtime::Current().Random().Range(0, kPoses));
}

}  // namespace Kestrolane
