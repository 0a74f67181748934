/*
 * Runs money collection as routines and most other motions as tweens. ServeMoney starts
 * InternalCollectTask on the caller and then counts the money up itself, so the bills and the
 * number run side by side without waiting for each other. The collecting tasks pop from the one
 * list passed by reference, so it must outlive them, while each task keeps its own duration. The
 * haptic flag sits in the Runtime's statics and is shared by the tasks.
 */
#include "game/StoreV2/ArcadeIdleHelper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/animation/Animator.h"
#include "game/Manager/AudioManager.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptableRuntimeAnimator.h"
#include "game/Systems/AnimationHashParam.h"
#include "game/Systems/Constants.h"
#include "game/Systems/FXName.h"
#include "game/Systems/Game.h"
#include "game/Util/Runtime/ZRParticleFX.h"
#include "game/Wallet/Money.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr engine::Vector3 kPathRise{0.0f, 3.0f, 0.0f};
constexpr int32_t kPathResolution = 10;
constexpr engine::Vector3 kArcRise{0.0f, 7.0f, 0.0f};
constexpr float kCountUpSeconds = 0.5f;
constexpr float kVibrateBlockSeconds = 0.1f;
constexpr int32_t kSmokeDelayPasses = 15;
constexpr engine::Vector3 kSmokeRise{0.0f, 0.1f, 0.0f};

// Shared by every collection of the run: a haptic pulse blocks the next for 0.1 s.
struct CollectStatics {
  bool vibrate = false;
};

CollectStatics& Collect() {
  return engine::Runtime::Current().Statics<CollectStatics>();
}

float FrameTime() {
  return engine::Runtime::Current().GetTime().DeltaTime();
}

// The top bill still alive, taken off the stack; bills gone meanwhile are dropped.
engine::Ref<Money> PopBill(std::vector<engine::Ref<Money>>& monies) {
  while (!monies.empty()) {
    engine::Ref<Money> bill = monies.back();
    monies.pop_back();
    if (bill) return bill;
  }
  return {};
}

// Bills landing within 0.1 s of a pulse add no further one: the flag is raised before the pulse
// and lowered by the delayed call, which looks the statics up again instead of keeping a
// reference.
void PulseOnce() {
  CollectStatics& statics = Collect();
  if (statics.vibrate) return;
  statics.vibrate = true;
  if (Game* game = Game::instance()) game->VibrationEffect();
  KAsync::DelayCallInSeconds([] { Collect().vibrate = false; }, kVibrateBlockSeconds);
}

}  // namespace

engine::Routine ArcadeIdleHelper::ServeMoney(engine::Behaviour& caller,
                                             std::vector<engine::Ref<Money>>& monies,
                                             engine::Ref<Player> player, int32_t moneyValue,
                                             engine::Transform& startItemPoint, float duration,
                                             engine::Action<int32_t> onStep) {
  if (monies.empty()) co_return;
  // Lifts a block left by an earlier collection, so the first bill of this one can pulse.
  Collect().vibrate = false;
  if (AudioManager* audio = AudioManager::instance())
    audio->PlaySound(std::string(Constants::CollectMoney), 1.0f);
  caller.StartRoutine(InternalCollectTask(caller, monies, startItemPoint, player, duration));

  int32_t added = 0;
  float elapsed = 0.0f;
  while (elapsed < kCountUpSeconds) {
    Player* collector = player.Get();
    if (collector == nullptr) co_return;
    const float share = std::min(1.0f, std::max(0.0f, elapsed / kCountUpSeconds));
    // The cast drops the fraction: with moneyValue 25 at 0.25 s the share is 0.5 and progress is
    // 12. Only the difference to added is paid each frame, so the cut fractions do not pile up.
    const auto progress = static_cast<int32_t>(static_cast<float>(moneyValue) * share);
    collector->SetMoneyValue(collector->CurrentMoney() + progress - added);
    if (onStep && progress != added) onStep(progress - added);
    added = progress;
    elapsed += FrameTime();
    co_await engine::WaitForNextFrame();
  }
  if (Player* collector = player.Get()) {
    // The loop ends before the share reaches 1, so the rest is paid here: for 100 with the last
    // pass at 0.375 s, 75 were added and 25 follow, which makes the sum exact.
    collector->SetMoneyValue(collector->CurrentMoney() + moneyValue - added);
    if (onStep && moneyValue != added) onStep(moneyValue - added);
  }
}

engine::Routine ArcadeIdleHelper::InternalCollectTask(engine::Behaviour& caller,
                                                      std::vector<engine::Ref<Money>>& monies,
                                                      engine::Transform& startItemPoint,
                                                      engine::Ref<Player> player, float duration) {
  // The routine outlives the call, so the Ref tells whether startItemPoint may still be read; once
  // it is gone, the bill's own start stands in and the control point lies straight above it.
  const engine::Ref<engine::GameObject> startObject(&startItemPoint.GetGameObject());
  while (engine::Ref<Money> bill = PopBill(monies)) {
    const engine::Vector3 start = bill->GetTransform().Position();
    const engine::Vector3 startPoint = startObject ? startItemPoint.Position() : start;
    const engine::Vector3 control = (start + startPoint) / 2.0f + kArcRise;
    float elapsed = 0.0f;
    while (elapsed < duration) {
      Money* flying = bill.Get();
      const Player* target = player.Get();
      if (flying == nullptr || target == nullptr) break;
      const float t = elapsed / duration;
      flying->GetTransform().SetPosition(
          EvaluateQuadratic(start, control, target->GetTransform().Position(), t));
      // t stays below 1 here, so only a duration under about 0.09 s can pass this test; at 0.05 s
      // it passes from t = 0.55 on. It can hold in several frames of one flight, each starting
      // another task while bills remain.
      if (t >= 11.0f * duration && !monies.empty())
        caller.StartRoutine(InternalCollectTask(caller, monies, startItemPoint, player, duration));
      elapsed += FrameTime();
      co_await engine::WaitForNextFrame();
    }
    if (!player) co_return;
    if (Money* landed = bill.Get()) vn::corelib::KPool::Return(landed);
    // For example 0.5 s becomes 0.45 s, then 0.405 s; at 60 frames per second the floor is about
    // 0.033 s.
    duration = std::max(0.9f * duration, 2.0f * FrameTime());
    PulseOnce();
  }
}

void ArcadeIdleHelper::SpendResource(int32_t requiredResource, int32_t collectedResource, int32_t myResource,
                                     tween::Tween& tween, float spendingSpeed, tween::Ease ease,
                                     engine::Action<int32_t> onStep) {
  // With 100 required, 30 collected and 50 owned, the missing 70 exceed 50, so end is 80 and the
  // time is 0.8 times spendingSpeed; with 70 or more owned, end is 100. requiredResource divides,
  // so it must not be zero. No money changes here; that is left to onStep.
  const int32_t end =
      requiredResource - collectedResource > myResource ? collectedResource + myResource : requiredResource;
  const float seconds = static_cast<float>(end) / static_cast<float>(requiredResource) * spendingSpeed;
  tween = tween::ToInt([collectedResource] { return collectedResource; }, std::move(onStep), end, seconds)
              .SetEase(ease)
              .SetAutoKill(true)
              .SetRecyclable(true);
}

engine::Vector3 ArcadeIdleHelper::EvaluateQuadratic(engine::Vector3 start, engine::Vector3 mid,
                                                    engine::Vector3 end, float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  const float u = 1.0f - t;
  return start * (u * u) + mid * (2.0f * u * t) + end * (t * t);
}

void ArcadeIdleHelper::Jump(engine::Transform& transform, const engine::Transform& targetPoint,
                            float jumpPower, int32_t numJumps, float duration, engine::Action<> onComplete) {
  tween::Jump(transform, targetPoint.Position(), jumpPower, numJumps, duration)
      .SetRecyclable(true)
      .SetAutoKill(true)
      .OnComplete(std::move(onComplete));
}

void ArcadeIdleHelper::JumpAndRotateLocal(engine::Transform& trans, engine::Transform& stackingPoint,
                                          engine::Vector3 targetPos, float duration,
                                          engine::Action<> onComplete) {
  // Done before the parent changes, so that the old tween's end position is applied in the old
  // parent's space and no earlier tween keeps moving trans.
  tween::KillTarget(trans, true);
  trans.SetParent(&stackingPoint, true);
  // Read after SetParent, so it is in the same space as targetPos. From (0, 0, 0) to (0, 2, 4) the
  // middle is (0, 4, 2).
  const engine::Vector3 start = trans.LocalPosition();
  const engine::Vector3 middle = (start + targetPos) / 2.0f + kPathRise;
  // The path starts from the local position the tween finds: `start`.
  tween::LocalPath(trans, {middle, targetPos}, duration, kPathResolution)
      .SetEase(tween::Ease::InOutSine)
      .SetRecyclable(true)
      .SetAutoKill(true)
      .OnComplete(std::move(onComplete));
}

void ArcadeIdleHelper::ShowOpeningEffect(engine::Transform& trans, bool showSmoke) {
  engine::GameObject& object = trans.GetGameObject();
  engine::Animator* animator = object.GetComponent<engine::Animator>();
  if (animator == nullptr) {
    animator = &object.AddComponent<engine::Animator>();
    // Without the shared asset the new animator stays without a controller; an animator already
    // present keeps its own.
    if (auto* shared = GlobalSO::GetSO<ScriptableRuntimeAnimator>("SO_OpeningAnimator"))
      animator->SetRuntimeAnimatorController(shared->Value());
  }
  if (showSmoke) {
    const engine::Ref<engine::GameObject> target(&object);
    KAsync::DelayCall(
        [target] {
          if (const engine::GameObject* opened = target.Get())
            Utils::ZRParticleFX::PlayAt(std::string(FXName::SmokePuff),
                                        opened->GetTransform().Position() + kSmokeRise);
        },
        kSmokeDelayPasses, vn::corelib::AsyncId(object), true);
  }
  animator->SetTrigger(AnimationHashParam::OPENING_TRIGGER);
}

}  // namespace Kestrolane
