#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tween.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace Kestrolane {

class Money;
class Player;

// Motion routines shared by the money piles, the stations, the carried stacks and the buy zones.
class ArcadeIdleHelper {
 public:
  ArcadeIdleHelper() = delete;

  // The player collects a pile: its bills fly to the player one after another, ever faster, while
  // the money runs up by `moneyValue` over 0.5 s. Runs on `caller`, which owns `monies` (the pile's
  // bills, top last) for as long as the routine runs. Each frame adds the part of the value now due
  // on top of whatever the money is then, so other payments made meanwhile stand. An empty pile
  // pays nothing and plays nothing. `onStep`, when set, hears each amount the moment it is added, so
  // the caller can lower and save what it holds in the same frame.
  static engine::Routine ServeMoney(engine::Behaviour& caller, std::vector<engine::Ref<Money>>& monies,
                                    engine::Ref<Player> player, int32_t moneyValue,
                                    engine::Transform& startItemPoint, float duration,
                                    engine::Action<int32_t> onStep = {});
  // Flies the pile's bills, top first, each along an arc homing on the player over `duration`, the
  // next 10 % faster (at least two frame times); a fast flight starts a parallel task on the way.
  // A landed bill goes back to its pool. A bill gone meanwhile is skipped.
  static engine::Routine InternalCollectTask(engine::Behaviour& caller,
                                             std::vector<engine::Ref<Money>>& monies,
                                             engine::Transform& startItemPoint, engine::Ref<Player> player,
                                             float duration);

  // The number tween a buy zone takes the player's money with: from `collectedResource` up to what
  // the zone still needs or the player has, whichever is less, over the share of `required` that
  // end is times `spendingSpeed`. Stored in `tween`.
  static void SpendResource(int32_t requiredResource, int32_t collectedResource, int32_t myResource,
                            tween::Tween& tween, float spendingSpeed, tween::Ease ease,
                            engine::Action<int32_t> onStep);

  // The quadratic Bézier point of `time` clamped to [0, 1].
  static engine::Vector3 EvaluateQuadratic(engine::Vector3 start, engine::Vector3 mid, engine::Vector3 end,
                                           float time);

  // Jumps `transform` to where `targetPoint` is now.
  static void Jump(engine::Transform& transform, const engine::Transform& targetPoint, float jumpPower,
                   int32_t numJumps, float duration, engine::Action<> onComplete);

  // Completes and kills the tweens of `trans`, parents it to `stackingPoint` keeping its world pose,
  // then moves it in local space along a smooth path from where it is (L) through
  // (L + targetPos) / 2 raised by 3 to `targetPos`, over `duration` with an in-out sine ease; the
  // rotation is left as it is. `onComplete` runs at the end.
  static void JumpAndRotateLocal(engine::Transform& trans, engine::Transform& stackingPoint,
                                 engine::Vector3 targetPos, float duration, engine::Action<> onComplete);

  // Fires the object's "Opening" trigger, giving it an animator with the shared opening controller
  // ("SO_OpeningAnimator") when it has none. With `showSmoke` a smoke puff plays 0.1 above it on the
  // 16th pass after the last such call for the object.
  static void ShowOpeningEffect(engine::Transform& trans, bool showSmoke);
};

}  // namespace Kestrolane
