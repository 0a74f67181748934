#pragma once

#include "engine/world/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Game code attached to an animator state: told each time the animator enters the state.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace engine
