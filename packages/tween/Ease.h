#pragma once

#include <array>
#include <cstdint>

namespace tween {

// The easing curves a tween can follow. Default is the package's default ease, out-quad.
enum class Ease : uint8_t {
  Default,
  Linear,
  InSine,
  InOutSine,
  OutQuad,
  InBack,
  OutQuint,
};
// An ease is editor data of some components; content holding another number is refused.
constexpr std::array<Ease, 7> EnumValues(Ease) {
  return {Ease::Default, Ease::Linear, Ease::InSine,  Ease::InOutSine,
          Ease::OutQuad, Ease::InBack, Ease::OutQuint};
}

// The eased progress for a linear progress t. t is clamped to [0, 1], and the ends are exact:
// 0 gives 0 and 1 gives 1 for every ease, so a tween lands exactly on its end value. In-back dips
// below 0 on the way.
float Evaluate(Ease ease, float t);

}  // namespace tween
