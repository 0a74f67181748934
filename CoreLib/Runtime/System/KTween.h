#pragma once

#include <cstdint>
#include <memory>

#include "CoreLib/Runtime/System/AsyncId.h"
#include "engine/core/Callback.h"

namespace vn::corelib {

// A small tween runner on the frame pump's per-frame event: each tween moves one float from `from`
// to `to` over `duration` seconds and reports every step to `onUpdate`. A tween's first running
// frame reports `from` without advancing; later frames advance it by the frame time clamped to
// 0.05 s, and the frame whose summed time reaches the duration reports progress 1 and completes it.
// A tween made inside a callback waits for the next frame. KTween catches nothing: an exception
// from a callback or an easing ends the frame's walk at that tween (the frame pump logs it).
// The first use subscribes the runner to KSystem::OnUpdate(). Main thread only.
class KTween {
 public:
  enum class Status { New = 0, Start = 1, Update = 2, Complete = 3, Die = 4 };
  using EaseFunc = engine::Func<float, float, float, float>;

  struct Ease {
    static float Linear(float from, float to, float progress);
  };

  class Info {
   public:
    explicit Info(AsyncId tweenId) : id(std::move(tweenId)) {}

    float delay = 0;
    float duration = 0;
    float from = 0;
    float to = 0;
    EaseFunc ease;
    engine::Action<> onStart;
    engine::Action<float> onUpdate;
    engine::Action<> onComplete;
    float tweenTime = 0;
    AsyncId id;
    Status status = Status::New;
  };

  // The live tween of `id`; with `autoNew`, a new one when there is none; otherwise null.
  static std::shared_ptr<Info> Get(const AsyncId& id, bool autoNew);
  // The tween whose id is `onUpdate` itself, made when there is none, with the given values; a live
  // one keeps its run time, status, delay, easing and other callbacks.
  static std::shared_ptr<Info> Update(engine::Action<float> onUpdate, float duration, float from, float to);
  // Ends the live tween of `id` at once, without its completion; an unknown id is ignored.
  static void Kill(const AsyncId& id);

  // Slots of the run list, emptied ones not yet compacted away included. For diagnostics.
  static size_t QueueLength();

 private:
  struct Statics;
  static Statics& State();
  static void UpdateFrame();
  static void Complete(Statics& state, Info& tween);
};

}  // namespace vn::corelib
