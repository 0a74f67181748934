#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/Callback.h"
#include "packages/tween/Ease.h"
#include "packages/tween/LoopType.h"
#include "packages/tween/TweenHandle.h"
#include "packages/tween/TweenId.h"
#include "packages/tween/TweenSlot.h"

namespace tween {

// The fluent options shared by tweens and sequences. Each returns the handle, so a tween is set up
// in one expression after it is made; options reach a tween only while it lives.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  Self& SetEase(Ease ease) {
    return Set([&](detail::TweenSlot& slot) { slot.ease = ease; });
  }
  // Seconds to wait before the tween starts, counted from its creation.
  Self& SetDelay(float seconds) {
    return Set([&](detail::TweenSlot& slot) { slot.delay = seconds > 0.0f ? seconds : 0.0f; });
  }
  // `loops` plays in all (-1: without end). An endless tween never completes.
  Self& SetLoops(int32_t loops, LoopType type = LoopType::Restart) {
    ChangeLoops(loops, type);
    return Me();
  }
  Self& SetId(TweenId id) {
    return Set([&](detail::TweenSlot& slot) { slot.extras->id = id; });
  }
  // Runs on unscaled time: a time scale of 0 does not hold it.
  Self& SetUnscaled(bool unscaled = true) {
    ChangeClock(unscaled);
    return Me();
  }
  // Slots are always reused once a tween is gone, and a handle never reaches a reused slot, so a
  // tween is recyclable whatever is asked here.
  Self& SetRecyclable(bool /*recyclable*/ = true) { return Me(); }
  // On (the default), a completed tween is killed at once; off, it stays active at its end.
  Self& SetAutoKill(bool autoKill) {
    return Set([&](detail::TweenSlot& slot) { slot.autoKill = autoKill; });
  }
  Self& OnComplete(engine::Action<> callback) {
    return Set([&](detail::TweenSlot& slot) { slot.extras->onComplete = std::move(callback); });
  }
  // Runs after every step that writes the tween's value.
  Self& OnUpdate(engine::Action<> callback) {
    return Set([&](detail::TweenSlot& slot) {
      slot.hasOnUpdate = static_cast<bool>(callback);
      slot.extras->onUpdate = std::move(callback);
    });
  }

 protected:
  TweenOptions() = default;
  TweenOptions(const TweenHandle& handle) : TweenHandle(handle) {}

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  template <class Change>
  Self& Set(Change change) {
    if (detail::TweenSlot* slot = Resolve()) change(*slot);
    return Me();
  }
};

}  // namespace tween
