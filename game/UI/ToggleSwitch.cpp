/*
 * Keeps an on-off state and lets a slider follow it. Toggle(), ToggleBySetting() and a click all
 * pass through SetStateAndStartAnimation(), which raises the on or off event first and then starts
 * AnimateSlider(). That routine writes each position to sliderValue, from which OnEnable() puts
 * the slider back.
 */
#include "game/UI/ToggleSwitch.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/ui/Color.h"

namespace Kestrolane::UI {

ToggleSwitch::ToggleSwitch() : slideEase({engine::Keyframe{0.0f, 0.0f}, engine::Keyframe{1.0f, 1.0f}}) {}

void ToggleSwitch::Awake() {
  SetupSliderComponent();
}

void ToggleSwitch::OnEnable() {
  if (!_slider) SetupSliderComponent();
  if (engine::ui::Slider* slider = _slider.Get()) slider->SetValue(sliderValue);
}

void ToggleSwitch::OnDisable() {
  StopRoutine(_slide);
}

void ToggleSwitch::SetupSliderComponent() {
  engine::ui::Slider* slider = _slider.Get();
  if (slider == nullptr) {
    engine::Runtime::Current().GetLog().Error("No slider found!");
    return;
  }
  slider->SetInteractable(false);
  engine::ui::Selectable::ColorBlock colors = slider->Colors();
  // A slider that is not interactable is tinted with its disabled colour; white leaves its own
  // colours unchanged.
  colors.disabledColor = engine::ui::Color::White();
  slider->SetColors(colors);
  slider->SetTransition(engine::ui::Selectable::Transition::None);
}

void ToggleSwitch::Toggle() {
  SetStateAndStartAnimation(!_currentValue);
}

void ToggleSwitch::ToggleBySetting(bool valueToSetTo) {
  SetStateAndStartAnimation(valueToSetTo);
}

void ToggleSwitch::OnPointerClick(const engine::ui::PointerEventData& /*event*/) {
  Toggle();
}

void ToggleSwitch::SetStateAndStartAnimation(bool state) {
  _previousValue = _currentValue;
  _currentValue = state;
  if (_previousValue != _currentValue) {
    if (_currentValue) {
      onToggleOn.Raise();
    } else {
      onToggleOff.Raise();
    }
  }
  // The state and events above do not depend on the slider; only the slide needs it.
  if (!_slider) return;
  StopRoutine(_slide);
  _slide = StartRoutine(AnimateSlider(_currentValue ? 1.0f : 0.0f));
}

engine::Routine ToggleSwitch::AnimateSlider(float end) {
  engine::ui::Slider* slider = _slider.Get();
  if (slider == nullptr) co_return;
  // Starts from the present position, so a slide reversed halfway does not jump: from 0.4 towards
  // 0, an eased value of 0.5 gives 0.2.
  const float start = slider->Value();
  if (animationDuration > 0.0f) {
    float elapsed = 0.0f;
    while (elapsed < animationDuration) {
      elapsed += engine::Runtime::Current().GetTime().DeltaTime();
      // The last frame usually overshoots the duration, and the curve can leave 0 to 1, hence the
      // clamp.
      const float eased = std::clamp(slideEase.Evaluate(elapsed / animationDuration), 0.0f, 1.0f);
      if ((slider = _slider.Get()) == nullptr) co_return;
      slider->SetValue(start + eased * (end - start));
      sliderValue = slider->Value();
      transitionEffect.Raise();
      co_await engine::WaitForNextFrame();
    }
  }
  // Looked up again because the slider can be destroyed while the routine waits for a frame.
  if ((slider = _slider.Get()) == nullptr) co_return;
  slider->SetValue(end);
  sliderValue = end;
}

}  // namespace Kestrolane::UI
