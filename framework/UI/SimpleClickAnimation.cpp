/*
 * Plays a short scale bounce on a click. Awake stores the resting scale, and each frame of the
 * routine is computed from it, so a restart in mid-bounce doesn't build on an already enlarged
 * scale.
 */
#include "framework/UI/SimpleClickAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"

namespace Velmorant::UI {

const std::vector<engine::Keyframe> SimpleClickAnimation::BasicCurve{
    {0.0f, 1.0f, 1.485121f, 1.485121f, 0.0f, 0.1287549f, engine::WeightedMode::None},
    {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f, 0.3333333f, 0.05951206f, engine::WeightedMode::None},
    {1.0f, 1.0f, -0.5665656f, -0.5665656f, 0.09043368f, 0.0f, engine::WeightedMode::None},
};

void SimpleClickAnimation::Awake() {
  _orgScale = GetTransform().LocalScale();
}

void SimpleClickAnimation::OnEnable() {
  // OnDisable stops a bounce wherever it is, so the resting scale is restored here.
  GetTransform().SetLocalScale(_orgScale);
}

void SimpleClickAnimation::OnDisable() {
  if (_coPlayAnimation.IsRunning()) StopRoutine(_coPlayAnimation);
  _coPlayAnimation = engine::RoutineHandle();
}

void SimpleClickAnimation::OnClickButton(engine::ui::Button* /*button*/) {
  if (!GetGameObject().ActiveInHierarchy() || _style != EAnimationStyle::Bounce) return;
  if (_coPlayAnimation.IsRunning()) StopRoutine(_coPlayAnimation);
  _coPlayAnimation = StartRoutine(Co_PlayAnimation());
}

engine::Routine SimpleClickAnimation::Co_PlayAnimation() {
  // A duration of 0 skips the loop, and the division with it.
  for (float t = 0.0f; t < _duration; t += engine::Runtime::Current().GetTime().DeltaTime()) {
    GetTransform().SetLocalScale(_orgScale * _curve.Evaluate(t / _duration));
    co_await engine::WaitForNextFrame();
  }
  // The last frame falls short of the curve's end, so the resting scale is set exactly.
  GetTransform().SetLocalScale(_orgScale);
}

}  // namespace Velmorant::UI
