#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

// Motion routines shared by the stations, the carried stacks and the buy zones.
class ArcadeIdleHelper {
 public:
  ArcadeIdleHelper() = delete;

  // Completes and kills the tweens of `trans`, parents it to `stackingPoint` keeping its world pose,
  // then moves it in local space along a smooth path from where it is (L) through
  // (L + targetPos) / 2 raised by 3 to `targetPos`, over `duration` with an in-out sine ease; the
  // rotation is left as it is. `onComplete` runs at the end.
  static void JumpAndRotateLocal(engine::Transform& trans, engine::Transform& stackingPoint,
                                 engine::Vector3 targetPos, float duration, engine::Action<> onComplete);
};

}  // namespace Kestrolane
