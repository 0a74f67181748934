#pragma once

#include "engine/world/animation/StateMachineBehaviour.h"

namespace Kestrolane {

// A customer's idle state behaviour: each time the state is entered it picks one of four idle poses
// into the integer "ClientIdle", from the runtime's random stream. An animator without that integer
// is left alone. Content attaches it by the name "BoredBehaviour".
class BoredBehaviour : public engine::StateMachineBehaviour {
 public:
  static constexpr const char* kClientIdle = "ClientIdle";
  static constexpr int kPoses = 4;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
};

}  // namespace Kestrolane
