#include "game/StoreV2/ArcadeIdleHelper.h"

#include <utility>

#include "engine/core/Transform.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr engine::Vector3 kPathRise{0.0f, 3.0f, 0.0f};
constexpr int32_t kPathResolution = 10;

}  // namespace

void ArcadeIdleHelper::JumpAndRotateLocal(engine::Transform& trans, engine::Transform& stackingPoint,
                                          engine::Vector3 targetPos, float duration,
                                          engine::Action<> onComplete) {
  tween::KillTarget(trans, true);
  trans.SetParent(&stackingPoint, true);
  const engine::Vector3 start = trans.LocalPosition();
  const engine::Vector3 middle = (start + targetPos) / 2.0f + kPathRise;
  // The path starts from the local position the tween finds: `start`.
  tween::LocalPath(trans, {middle, targetPos}, duration, kPathResolution)
      .SetEase(tween::Ease::InOutSine)
      .OnComplete(std::move(onComplete));
}

}  // namespace Kestrolane
