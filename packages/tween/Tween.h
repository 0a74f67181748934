#pragma once

#include "packages/tween/TweenOptions.h"

namespace tween {

// A handle to one tween, made by the functions of Tweens.h:
//   tween::Move(transform, target, 0.5f).SetEase(Ease::OutQuad).SetDelay(1).OnComplete(done);
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenManager;
  explicit Tween(const TweenHandle& handle) : TweenOptions(handle) {}
};

}  // namespace tween
