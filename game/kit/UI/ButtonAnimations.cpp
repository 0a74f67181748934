/*
 * Looks up the button and the animator on its own object once, in Start, and links the click of
 * one to a trigger of the other. Without an animator a click does nothing.
 */
#include "game/kit/UI/ButtonAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Kestrolane {

void ButtonAnimations::Start() {
  _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  if (auto* button = GetComponent<engine::ui::Button>())
    button->OnClick.AddListener(
        engine::Action<>(engine::Ref<ButtonAnimations>(this), &ButtonAnimations::OnButtonClick));
}

void ButtonAnimations::OnButtonClick() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_triggerName);
}

}  // namespace Kestrolane
