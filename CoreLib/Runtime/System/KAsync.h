#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "CoreLib/Runtime/System/AsyncId.h"
#include "engine/core/Callback.h"

// Delayed calls counted in scheduler passes, one pass per frame of the frame pump (KSystem).
//
// A call queued with delay d runs on the (d+1)-th pass after it was queued; 0 and negative delays
// run on the next pass, and a pass never sees entries queued while it runs. Every entry has an id
// (the given one, else its callback; for a poll its check) by which it is overwritten or killed;
// the scheduler holds at most one entry per id. A run entry keeps its id until the next pass drops
// it, so a callback that queues again under its own id revives its own entry. Kill and overwrite
// act on the entry: one the running pass has already collected still runs in that pass.
//
// What callbacks throw is logged as the warning "Exception: {0}" and the pass goes on; nothing is
// thrown to callers. The first use subscribes the scheduler to KSystem::OnUpdate(). Main thread only.
class KAsync {
 public:
  // Passes run so far (the first pass sees 1); the scaled time, the real time since start-up and the
  // frame time read when the current pass started, in seconds.
  static int32_t Frame();
  static float Time();
  static float RealTime();
  static float TimeDelta();

  // Runs `callback` once after `delayInFrame` further passes. When `customId` is given or
  // `tryOverwrite` is set and the id holds an entry, that entry takes the new callback and delay
  // and keeps its place and kind (the warning "Overwrite: {0}"). Otherwise a new entry takes the id.
  static void DelayCall(engine::Action<> callback, int32_t delayInFrame = 0,
                        vn::corelib::AsyncId customId = {}, bool tryOverwrite = true);
  // As DelayCall, with the seconds turned into passes once, now: divided by the current frame time
  // and rounded half to even. A quotient that is not finite gives 0 passes; a finite one saturates
  // to the 32-bit range.
  static void DelayCallInSeconds(engine::Action<> callback, float delayInSeconds = 0,
                                 vn::corelib::AsyncId customId = {}, bool tryOverwrite = true);
  // Runs `callback` after `delayInFrame` passes, then every `intervalInFrame` + 1 passes until
  // killed. An interval under the id takes the new callback and delay and keeps its interval; a
  // delayed call or poll under the id is killed and replaced.
  static void SetInterval(engine::Action<> callback, int32_t delayInFrame, int32_t intervalInFrame,
                          vn::corelib::AsyncId customId = {});
  // Runs `check` on the next pass and then every `checkInterval` + 1 passes until it returns true,
  // then `onComplete` once. A check that throws is logged as "Exception: {0}" and ends the poll. An
  // id that holds an entry refuses the poll with the warning "WaitUntil can not be overwritten!".
  static void WaitUntil(engine::Func<bool> check, engine::Action<> onComplete, int32_t checkInterval = 1,
                        vn::corelib::AsyncId customId = {});
  // Cancels the entry of the id (a callback is its own id); an unknown id is ignored.
  static void Kill(const vn::corelib::AsyncId& id);

  // Slots of the queue, emptied ones not yet compacted away included. For diagnostics.
  static size_t QueueLength();

 private:
  class Info;
  class Interval;
  class Wait;
  struct Statics;

  static Statics& State();
  static void UpdateFrame();
  static void ProcessQueue(Statics& state);
  static bool TryOverwrite(Statics& state, const vn::corelib::AsyncId& id, engine::Action<>& callback,
                           int32_t delayInFrame);
  static void Enqueue(Statics& state, std::unique_ptr<Info> entry);
  static int32_t PassesFor(float seconds);
};
