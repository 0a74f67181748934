#include "packages/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace tween {

namespace {

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // NaN counts as the start
  if (t >= 1.0f) return 1.0f;
  constexpr float kHalfPi = engine::Mathf::kPI * 0.5f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(engine::Mathf::kPI * t) - 1.0f) * 0.5f;
    case Ease::Default:
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::OutQuint: {
      float rest = 1.0f - t;
      return 1.0f - rest * rest * rest * rest * rest;
    }
  }
  return t;
}

}  // namespace tween
