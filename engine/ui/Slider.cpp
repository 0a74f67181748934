/*
 * Keeps a slider's value inside its range, with each setter going through the clamp in SetValue.
 */
#include "engine/ui/Slider.h"

#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine::ui {

void Slider::SetRange(float min, float max) {
  // Written as a negation so that a NaN bound is rejected too.
  if (!(min <= max)) throw std::invalid_argument("Slider::SetRange: the minimum exceeds the maximum");
  _minValue = min;
  _maxValue = max;
  // Clamps the old value again, since the new range may exclude it.
  SetValue(_value);
}

void Slider::SetValue(float value) {
  _value = Mathf::Clamp(value, _minValue, _maxValue);
}

float Slider::NormalizedValue() const {
  return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(Mathf::Lerp(_minValue, _maxValue, fraction));
}

}  // namespace engine::ui
