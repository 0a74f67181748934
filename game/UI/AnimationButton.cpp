/*
 * Pulses a button's scale until its first press and stores that press in the preferences, so that
 * later starts skip the pulse.
 */
#include "game/UI/AnimationButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "packages/tween/Ease.h"
#include "packages/tween/LoopType.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

// The key uses the object's name, so buttons with the same name share one stored press.
std::string AnimationButton::Key() const {
  return HasAnimation_ + GetGameObject().Name();
}

void AnimationButton::Start() {
  button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  // The first OnEnable runs before this with button still empty and adds nothing, so the handler
  // is added here once; later enables add it again after OnDisable.
  if (engine::ui::Button* live = button.Get())
    live->OnClick.AddListener(engine::Action<>(this, &AnimationButton::OnclickBtn));
  if (engine::Runtime::Current().Preferences().GetInt(Key(), 0) != 0) return;
  tween = tween::Scale(GetGameObject().GetTransform(), kPulseScale, kPulseSeconds)
              .SetLoops(-1, tween::LoopType::Yoyo)
              .SetEase(tween::Ease::InOutSine);
}

// Only this button's own handler comes and goes with it: other run-time handlers (a hint's) stay.
void AnimationButton::OnEnable() {
  if (engine::ui::Button* live = button.Get())
    live->OnClick.AddListener(engine::Action<>(this, &AnimationButton::OnclickBtn));
}

void AnimationButton::OnDisable() {
  if (engine::ui::Button* live = button.Get())
    live->OnClick.RemoveListener(engine::Action<>(this, &AnimationButton::OnclickBtn));
}

void AnimationButton::OnclickBtn() {
  if (!tween.IsActive()) return;
  // Killed before the scale is reset, or the running tween would overwrite it.
  tween.Kill();
  engine::Runtime::Current().Preferences().SetInt(Key(), 1);
  GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace Kestrolane
