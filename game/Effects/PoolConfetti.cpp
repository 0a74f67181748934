/*
 * Shows confetti bursts from a fixed pool and publishes that pool through a per-runtime slot.
 * Awake takes the slot if it is free, Start fills the pool, and OnDestroy gives the slot up. A
 * burst activates a free copy, places it, and schedules the deactivation that makes it free again.
 */
#include "game/Effects/PoolConfetti.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {
namespace {

constexpr float kBurstScale = 3.0f;
constexpr float kBurstSeconds = 1.0f;

struct PoolConfettiStatics {
  engine::Ref<PoolConfetti> instance;
};

PoolConfettiStatics& Statics() {
  return engine::Runtime::Current().Statics<PoolConfettiStatics>();
}

}  // namespace

PoolConfetti* PoolConfetti::instance() {
  return Statics().instance.Get();
}

void PoolConfetti::Awake() {
  if (Statics().instance.Get() == nullptr) Statics().instance = engine::Ref<PoolConfetti>(this);
}

void PoolConfetti::Start() {
  StartGenerate();
}

void PoolConfetti::OnDestroy() {
  // A second pool that never took the slot must not clear the live one's entry when it goes.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void PoolConfetti::StartGenerate() {
  if (!_prefab) {
    // Without a template the pool stays empty, so later bursts find no copy and do nothing.
    engine::Runtime::Current().GetLog().Error("PoolConfetti on \"" + Name() + "\" has no confetti template");
    return;
  }
  Init(*_prefab);
}

void PoolConfetti::SpawnConffetti(engine::Transform* pos) {
  engine::GameObject* copy = nullptr;
  if (pos == nullptr || !TryGetObject(copy)) return;
  // Activation is what claims the copy; the next burst would otherwise be given the same one.
  copy->SetActive(true);
  tween::Move(copy->GetTransform(), pos->Position(), 0.0f);
  tween::Scale(copy->GetTransform(), kBurstScale, 0.0f);
  // Real time, so a paused game still clears its bursts; the handles make a left scene a no-op.
  engine::Ref<PoolConfetti> pool(this);
  engine::Ref<engine::GameObject> shown(copy);
  tween::DelayedCall(kBurstSeconds,
                     [pool, shown] {
                       if (PoolConfetti* live = pool.Get()) live->DisableObject(shown.Get());
                     })
      .SetUnscaled()
      .SetId(tween::TweenId(*copy));
}

}  // namespace Kestrolane
