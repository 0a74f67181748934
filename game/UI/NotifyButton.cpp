/*
 * Plays the notify animation whenever its object is enabled and switches to the idle one on the
 * button's first tap. isEffectActive blocks further taps until the next enable clears it and
 * starts the cycle again.
 */
#include "game/UI/NotifyButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrolane {

void NotifyButton::Awake() {
  effectAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void NotifyButton::OnEnable() {
  engine::Animator* animator = effectAnimator.Get();
  if (animator == nullptr) {
    engine::Runtime::Current().GetLog().Error("NotifyButton: the animator of " + GetGameObject().Name() +
                                              " is missing");
  } else {
    animator->Play(_animNotify);
  }
  // Cleared even when the animator is missing, so the first tap still reaches the turnOff step in
  // ToggleEffect.
  isEffectActive = false;
  if (engine::ui::Button* live = button.Get())
    live->OnClick.AddListener(engine::Action<>(this, &NotifyButton::ToggleEffect));
}

void NotifyButton::OnDisable() {
  if (engine::ui::Button* live = button.Get())
    live->OnClick.RemoveListener(engine::Action<>(this, &NotifyButton::ToggleEffect));
}

void NotifyButton::ToggleEffect() {
  if (isEffectActive) return;
  if (engine::Animator* animator = effectAnimator.Get()) animator->Play(_animIdle);
  isEffectActive = true;
  if (turnOff) {
    if (engine::ui::Button* live = button.Get()) live->GetGameObject().SetActive(false);
  }
}

}  // namespace Kestrolane
