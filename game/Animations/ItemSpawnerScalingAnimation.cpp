/*
 * Runs an endless scale tween on the object between a take and a refill, with _isStoped telling
 * whether a new loop may start. OnTaken starts the loop only when the flag is set, and clears it.
 * OnFilled ends the loop, sets the flag again and plays a single pulse.
 */
#include "game/Animations/ItemSpawnerScalingAnimation.h"

#include <algorithm>

#include "game/Interaction/GoodsGenerator.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void ItemSpawnerScalingAnimation::Awake() {
  _scalingSpeed = std::max(_scalingSpeed, 0.0f);
  _goodsGenerator = engine::Ref<GoodsGenerator>(GetComponent<GoodsGenerator>());
  _startScale = GetTransform().LocalScale();
  // OnTaken returns early unless this is true, and its pulse reads the start scale and the speed,
  // so all three are set before the call.
  _isStoped = true;
  // The rack starts empty: it pulses until the first filling completes it.
  OnTaken();
}

void ItemSpawnerScalingAnimation::OnEnable() {
  if (GoodsGenerator* generator = _goodsGenerator.Get()) {
    generator->Taken += engine::Action<>(this, &ItemSpawnerScalingAnimation::OnTaken);
    generator->Filled += engine::Action<>(this, &ItemSpawnerScalingAnimation::OnFilled);
  }
}

void ItemSpawnerScalingAnimation::OnDisable() {
  if (GoodsGenerator* generator = _goodsGenerator.Get()) {
    generator->Taken -= engine::Action<>(this, &ItemSpawnerScalingAnimation::OnTaken);
    generator->Filled -= engine::Action<>(this, &ItemSpawnerScalingAnimation::OnFilled);
  }
}

// With a _scalingSpeed of 0.3 one pulse lasts 0.6 s: 0.3 out and 0.3 back.
tween::Sequence ItemSpawnerScalingAnimation::Pulse() {
  tween::Sequence pulse = tween::Sequence::Create();
  pulse.Append(tween::Scale(GetTransform(), _targetScale, _scalingSpeed))
      .Append(tween::Scale(GetTransform(), _startScale, _scalingSpeed))
      .SetEase(tween::Ease::Linear);
  return pulse;
}

void ItemSpawnerScalingAnimation::OnTaken() {
  if (!_isStoped) return;
  _isStoped = false;
  _tween = Pulse();
  _tween.SetLoops(-1);
}

void ItemSpawnerScalingAnimation::OnFilled() {
  // The loop is ended before _tween is overwritten; afterwards no handle would be left to stop it
  // with.
  _tween.Kill(true);
  _isStoped = true;
  _tween = Pulse();
}

}  // namespace Kestrolane
