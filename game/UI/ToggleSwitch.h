#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Slider.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Kestrolane::UI {

// An on-off switch drawn as a slider from 0 (off) to 1 (on). A click flips it; the slider slides
// to the new end over animationDuration seconds of scaled time along slideEase.
class ToggleSwitch : public engine::Behaviour, public engine::ui::IPointerClickHandler {
 public:
  ToggleSwitch();

  bool CurrentValue() const { return _currentValue; }
  // Changes the state only: no slide, no event.
  void SetCurrentValue(bool value) { _currentValue = value; }
  void Toggle();
  // Sets the state with a slide; the events are raised only on a real change.
  void ToggleBySetting(bool valueToSetTo);
  void OnPointerClick(const engine::ui::PointerEventData& event) override;

  bool IsSliding() const { return _slide.IsRunning(); }

  engine::Event<> onToggleOn;
  engine::Event<> onToggleOff;
  // Raised on every frame of a slide.
  engine::Event<> transitionEffect;

  float sliderValue = 0.0f;

  // Editor fields.
  engine::Ref<engine::ui::Slider> _slider;
  float animationDuration = 0.5f;
  engine::AnimationCurve slideEase;

  template <class V>
  void VisitFields(V& v) {
    v("_slider", _slider);
    v("CurrentValue", _currentValue);
    v("animationDuration", animationDuration);
    v("slideEase", slideEase);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Makes the slider a picture only: not interactable, not greyed when disabled, no transition.
  // Logs "No slider found!" without one.
  void SetupSliderComponent();

  bool _currentValue = false;
  bool _previousValue = false;

 private:
  void SetStateAndStartAnimation(bool state);
  engine::Routine AnimateSlider(float end);

  engine::RoutineHandle _slide;
};

}  // namespace Kestrolane::UI
