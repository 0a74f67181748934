/*
 * Maps linear progress to eased progress, settling both ends before a curve is chosen so that its
 * rounding cannot shift them.
 */
#include "packages/tween/Ease.h"

#include <cmath>

#include "engine/math/Easing.h"
#include "engine/math/Mathf.h"

namespace tween {

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN counts as the start
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return engine::easing::Linear(t);
    case Ease::InSine:
      return engine::easing::SineIn(t);
    case Ease::InOutSine:
      // Half a cosine wave: t = 0.25 gives about 0.146 and t = 0.5 gives 0.5.
      return -(std::cos(engine::Mathf::kPI * t) - 1.0f) * 0.5f;
    case Ease::Default:
    case Ease::OutQuad:
      return engine::easing::QuadOut(t);
    case Ease::InBack:
      return engine::easing::BackIn(t);
    case Ease::OutQuint:
      return engine::easing::QuintOut(t);
  }
  return t;
}

}  // namespace tween
