#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

// Hands the kit figure's speed to its animator.
class PlayerAnimations : public engine::Behaviour {
 public:
  static constexpr const char* SPEED_MULTIPLIER = "SpeedMultiplier";

  // The animator's "SpeedMultiplier" float.
  void UpdateAnimator(float speedMultiplier);

  bool _useAnotherAnimator = false;
  engine::Ref<engine::Animator> _animator;

  template <class V>
  void VisitFields(V& v) {
    v("_useAnotherAnimator", _useAnotherAnimator);
    v("_animator", _animator);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane
