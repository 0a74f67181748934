#pragma once

#include <cstdint>

#include "packages/tween/LoopType.h"

namespace tween {

class TweenManager;

namespace detail {
struct TweenSlot;
}

// A small value that names one tween or sequence of the live runtime's tween manager: the runtime,
// a slot and the slot's generation. Once the tween is killed or has completed and been killed
// automatically, the handle tests inactive for ever, even after its slot holds another tween, and
// every call on it does nothing. A default handle names no tween.
class TweenHandle {
 public:
  // True while the tween lives: waiting for its delay, running, or complete with auto-kill off.
  bool IsActive() const { return Resolve() != nullptr; }
  // Kills the tween. With `complete` it first jumps to its end, writes the end value (running its
  // step callback) and runs its completion. Without it no callback runs.
  void Kill(bool complete = false) const;

  friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

 protected:
  TweenHandle() = default;

  // The manager of the handle's runtime while that runtime is the live one, else null.
  TweenManager* Manager() const;
  // The tween's slot, or null when the handle names no live tween.
  detail::TweenSlot* Resolve() const;
  // Runs the clock of the tween on unscaled time (or back on scaled), keeping the time it has run.
  void ChangeClock(bool unscaled) const;
  void ChangeLoops(int32_t loops, LoopType type) const;

 private:
  friend class TweenManager;

  TweenHandle(uint32_t world, uint32_t slot, uint32_t generation)
      : _world(world), _slot(slot), _generation(generation) {}

  uint32_t _world = 0;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

}  // namespace tween
