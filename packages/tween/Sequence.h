#pragma once

#include "packages/tween/Tween.h"
#include "packages/tween/TweenOptions.h"

namespace tween {

// A handle to a sequence: tweens placed on one clock, played in order of their start. The sequence
// drives its tweens; they no longer run on their own. Each keeps its own ease, and the sequence's
// ease (linear unless set) shapes its clock. Loops restart: at each new cycle the tweens play again
// from the start values they read the first time.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  // A new, empty sequence of the live runtime.
  static Sequence Create();

  // Places the tween at the current end of the sequence.
  Sequence& Append(const Tween& tween);
  // Places the tween at `at` seconds on the sequence's clock, beside whatever plays there.
  Sequence& Insert(float at, const Tween& tween);

 private:
  friend class TweenManager;
  explicit Sequence(const TweenHandle& handle) : TweenOptions(handle) {}
};

}  // namespace tween
