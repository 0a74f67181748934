/*
 * Every call here looks its tween up afresh: world to manager, then slot index and generation to
 * slot, and a null at either stage makes the call do nothing. No slot pointer is kept between
 * calls.
 */
#include "packages/tween/TweenHandle.h"

#include "engine/core/Runtime.h"
#include "packages/tween/TweenManager.h"

namespace tween {

TweenManager* TweenHandle::Manager() const {
  return TweenManager::Find(_world);
}

detail::TweenSlot* TweenHandle::Resolve() const {
  TweenManager* manager = Manager();
  return manager != nullptr ? manager->Resolve(*this) : nullptr;
}

void TweenHandle::Kill(bool complete) const {
  if (TweenManager* manager = Manager(); manager != nullptr && manager->Resolve(*this)) {
    manager->KillSlot(_slot, complete);
  }
}

void TweenHandle::ChangeClock(bool unscaled) const {
  TweenManager* manager = Manager();
  detail::TweenSlot* slot = manager != nullptr ? manager->Resolve(*this) : nullptr;
  if (slot == nullptr || slot->unscaled == unscaled) return;
  // Same time since creation on the other clock.
  slot->createdAt += manager->Now(unscaled) - manager->Now(slot->unscaled);
  // The flag changes after the shift, which reads the old clock through it. Created at 10, with
  // scaled time 12 and unscaled time 30, createdAt becomes 28, so two seconds have still run.
  slot->unscaled = unscaled;
}

void TweenHandle::ChangeLoops(int32_t loops, LoopType type) const {
  detail::TweenSlot* slot = Resolve();
  if (slot == nullptr) return;
  if (slot->kind == detail::TweenKind::Sequence && type == LoopType::Yoyo) {
    engine::Runtime::Current().GetLog().Error(
        "Tween: a sequence loops by restarting only; yoyo plays as restart");
    type = LoopType::Restart;
  }
  // Any negative count is stored as -1 and 0 as one play.
  slot->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  slot->loopType = type;
}

}  // namespace tween
