#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

// A value within [min, max], drawn as a handle along a track.
class Slider : public Selectable {
 public:
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  // min must not exceed max (std::invalid_argument otherwise); the value is clamped into the range.
  void SetRange(float min, float max);

  float Value() const { return _value; }
  // Clamped to the range.
  void SetValue(float value);
  // The value's place in the range, 0 at min and 1 at max (0 for an empty range).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  template <class V>
  void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("minValue", _minValue);
    v("maxValue", _maxValue);
    v("value", _value);
  }

 private:
  float _minValue = 0.0f;
  float _maxValue = 1.0f;
  float _value = 0.0f;
};

}  // namespace engine::ui
