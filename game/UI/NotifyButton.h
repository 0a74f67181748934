#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

// A button with an attention animation until its first tap after it was enabled.
class NotifyButton : public engine::Behaviour {
 public:
  // The first tap: the idle state plays, and with turnOff the button's object deactivates.
  void ToggleEffect();

  bool isEffectActive = false;

  // Editor fields.
  std::string _animIdle;
  std::string _animNotify;
  engine::Ref<engine::ui::Button> button;
  bool turnOff = false;

  template <class V>
  void VisitFields(V& v) {
    v("_animIdle", _animIdle);
    v("_animNotify", _animNotify);
    v("button", button);
    v("turnOff", turnOff);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Animator> effectAnimator;
};

}  // namespace Kestrolane
