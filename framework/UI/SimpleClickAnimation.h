#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::UI {

// A bounce of the object's scale when a button is clicked: the resting scale times the curve over
// the duration, then the resting scale again.
class SimpleClickAnimation : public engine::Behaviour {
 public:
  enum class EAnimationStyle : int32_t { Bounce = 0 };
  friend constexpr std::array<EAnimationStyle, 1> EnumValues(EAnimationStyle) {
    return {EAnimationStyle::Bounce};
  }

  // The default curve's keys: up to about 1.2 at 0.3 of the time, back to 1.
  static const std::vector<engine::Keyframe> BasicCurve;

  // The click handler: restarts the bounce while the object is active.
  void OnClickButton(engine::ui::Button* button);

  template <class V>
  void VisitFields(V& v) {
    v("_style", _style);
    v("_duration", _duration);
    v("_curve", _curve);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Co_PlayAnimation();

  EAnimationStyle _style = EAnimationStyle::Bounce;
  float _duration = 0.25f;
  engine::AnimationCurve _curve{BasicCurve};
  engine::RoutineHandle _coPlayAnimation;
  engine::Vector3 _orgScale = engine::Vector3::One();
};

}  // namespace Velmorant::UI
