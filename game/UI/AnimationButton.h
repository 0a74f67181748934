#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// A first-time button: it pulses until it is first pressed ("HasAnimation_" + its object's name).
class AnimationButton : public engine::Behaviour {
 public:
  static constexpr const char* HasAnimation_ = "HasAnimation_";
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseSeconds = 0.65f;

  // Ends the pulse and stores that the button was pressed; nothing while no pulse runs.
  void OnclickBtn();

  bool IsPulsing() const { return tween.IsActive(); }

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Key() const;

  tween::Tween tween;
  engine::Ref<engine::ui::Button> button;
};

}  // namespace Kestrolane
