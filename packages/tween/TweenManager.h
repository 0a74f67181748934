#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "packages/tween/Tween.h"
#include "packages/tween/TweenId.h"
#include "packages/tween/TweenSlot.h"
#include "packages/tween/TweenSlotStore.h"

namespace engine {
class Object;
class Runtime;
}  // namespace engine

namespace tween {

// The live runtime's tweens, stepped at the runtime's tween step. Made on first use as per-runtime
// state, so a fresh runtime starts without tweens.
//
// Storage is flat: slots in fixed blocks (stable while callbacks make new tweens), a free list, and
// the live slots in creation order. A frame allocates nothing once the slots exist. A killed tween's
// handle goes inactive at once; its slot is freed at the end of the next update, never while one of
// its callbacks may still be running.
//
// Timing: a tween starts at the first update after its creation, once its delay (counted from
// creation, on its own clock) has passed; its start values are read then. A zero-duration tween
// takes its end value inside the call that makes it and completes at the next update. A tween whose
// target is gone is killed silently at its next update (also one kept at its end by auto-kill off).
class TweenManager {
 public:
  static constexpr int32_t kDefaultTweenCapacity = 200;
  static constexpr int32_t kDefaultSequenceCapacity = 50;

  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The live runtime's manager, made on first use.
  static TweenManager& Current();
  // The manager of the runtime `world`, when that runtime is the live one and has one.
  static TweenManager* Find(uint32_t world);

  // Steps every tween: the runtime's tween step calls this once per frame.
  void Update();

  // Kills every tween with the id / on the target / all, in creation order. See TweenHandle::Kill.
  int32_t Kill(TweenId id, bool complete = false);
  int32_t KillTarget(engine::Object& target, bool complete = false);
  int32_t KillAll(bool complete = false);

  // Test queries: the live tweens with the id or on the target, in creation order.
  std::vector<Tween> ActiveTweens(TweenId id) const;
  std::vector<Tween> ActiveTweens(const engine::Object& target) const;
  int32_t ActiveTweenCount() const { return _liveTweens; }
  int32_t ActiveSequenceCount() const { return _liveSequences; }
  // The most tweens and sequences alive at once since the manager was made: what the capacities
  // below are measured against.
  int32_t PeakTweenCount() const { return _peakTweens; }
  int32_t PeakSequenceCount() const { return _peakSequences; }

  // The numbers of tweens and sequences the game expects at once. More still work; the first time
  // either is exceeded a warning is logged (once per setting).
  void SetCapacity(int32_t tweens, int32_t sequences);
  int32_t TweenCapacity() const { return _tweenCapacity; }
  int32_t SequenceCapacity() const { return _sequenceCapacity; }

  // For the builders of Tweens.h and Sequence: a new live slot of the given kind, and its handle.
  // `Launch` applies the end value of a zero-duration tween once the builder has filled the slot.
  Tween Add(detail::TweenKind kind, float duration, engine::Object* target);
  detail::TweenSlot& SlotOf(const TweenHandle& handle) { return _slots[handle._slot]; }
  void Launch(const TweenHandle& handle);
  void AddToSequence(const TweenHandle& sequence, float at, const TweenHandle& child, bool append);

 private:
  friend class TweenHandle;

  detail::TweenSlot* Resolve(const TweenHandle& handle);
  double Now(bool unscaled) const;

  // One tween's part of an update: a tween gone with its target dies, a due one plays.
  void Step(uint32_t index, double scaledNow, double unscaledNow);
  // Plays the tween at `position` seconds after its delay; true once every loop has played.
  bool Seek(uint32_t index, double position);
  void SeekChildren(detail::TweenSlot& sequence, int64_t cycle, double localTime);
  // Writes the tween's value at the end of its last loop (the end of a forward play when endless).
  void SeekEnd(uint32_t index);
  void Start(detail::TweenSlot& slot);
  void Finish(uint32_t index);
  void KillSlot(uint32_t index, bool complete);
  void MarkDead(uint32_t index);
  void FreeDeadSlots();
  void WarnAboveCapacity();
  bool IsLive(uint32_t index) const;

  engine::Runtime& _runtime;
  uint32_t _world;
  engine::FrameHooks::Id _hook;
  detail::TweenSlotStore _slots;
  std::vector<uint32_t> _free;
  std::vector<uint32_t> _live;  // creation order; dead entries are dropped at the end of an update
  int32_t _liveTweens = 0;
  int32_t _liveSequences = 0;
  int32_t _peakTweens = 0;
  int32_t _peakSequences = 0;
  int32_t _tweenCapacity = kDefaultTweenCapacity;
  int32_t _sequenceCapacity = kDefaultSequenceCapacity;
  bool _warnedTweens = false;
  bool _warnedSequences = false;
  bool _hasDead = false;
};

}  // namespace tween
