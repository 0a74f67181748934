#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

// Plays the player's idle and walk states directly (the older joystick controller's driver).
class AnimatorController : public engine::Behaviour {
 public:
  static constexpr const char* kIdle = "A_Player_Idle";
  static constexpr const char* kWalking = "A_Player_Walking";

  void PlayIdle();
  void PlayRun();

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Kestrolane
