/*
 * Recolours the switch's background and handle to match the slider and swaps its two labels.
 * ChangeColors() runs once in Awake() for the initial look and then on each transitionEffect while
 * enabled, reading the sliderValue that the slide has just written.
 */
#include "game/UI/ToggleSwitchColorChange.h"

#include <algorithm>

namespace Kestrolane::UI {

namespace {

// Blends each channel linearly, alpha included: red from 0.2 to 1.0 at t = 0.25 gives 0.4.
engine::ui::Color Between(engine::ui::Color off, engine::ui::Color on, float t) {
  return {off.r + (on.r - off.r) * t, off.g + (on.g - off.g) * t, off.b + (on.b - off.b) * t,
          off.a + (on.a - off.a) * t};
}

}  // namespace

void ToggleSwitchColorChange::Awake() {
  SetupSliderComponent();
  _isBackgroundImageNotNull = static_cast<bool>(backgroundImage);
  _isHandleImageNotNull = static_cast<bool>(handleImage);
  ChangeColors();
}

void ToggleSwitchColorChange::OnEnable() {
  transitionEffect += engine::Action<>(this, &ToggleSwitchColorChange::ChangeColors);
}

void ToggleSwitchColorChange::OnDisable() {
  transitionEffect -= engine::Action<>(this, &ToggleSwitchColorChange::ChangeColors);
}

void ToggleSwitchColorChange::ChangeColors() {
  const float t = std::clamp(sliderValue, 0.0f, 1.0f);
  if (recolorBackground && _isBackgroundImageNotNull) {
    if (engine::ui::Image* image = backgroundImage.Get())
      image->SetColor(Between(backgroundColorOff, backgroundColorOn, t));
  }
  if (recolorHandle && _isHandleImageNotNull) {
    if (engine::ui::Image* image = handleImage.Get())
      image->SetColor(Between(handleColorOff, handleColorOn, t));
  }
  if (!changeText) return;
  // The labels follow the state, which flips before the slide starts, so they swap on its first
  // frame while the colours are still blending.
  if (engine::GameObject* on = txtOn.Get()) on->SetActive(CurrentValue());
  if (engine::GameObject* off = txtOff.Get()) off->SetActive(!CurrentValue());
}

}  // namespace Kestrolane::UI
