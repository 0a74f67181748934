#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

// A bar of one progress line with an optional formatted label. A Filled line shows the progress by
// its fill amount; any other line by its width, through its right offset. Showing or hiding the bar
// resets it.
class ProgressBar : public UIElement {
 public:
  // Draws value / maxValue (0 for a maximum that is not positive) and the label.
  void SetProgress(float value, float maxValue);
  // The line's fill amount 0 and the label empty.
  void ResetValues();
  // Sets the line's right offset to zero and measures its full width, then draws the value.
  void GetProgressLineWidth();

  // The editor's hooks: the maximum within 0 .. the largest 32-bit integer, the value within
  // 0 .. the maximum; each redraws.
  void OnValueChanged();
  void OnMaxValueChanged();

  float Value() const { return _value; }
  float MaxValue() const { return _maxValue; }

  bool _setImageManually = false;
  engine::Ref<engine::ui::Image> _image;
  bool _useText = false;
  engine::Ref<engine::ui::Text> _text;
  bool _isHealthBar = false;
  std::string _textFormat = "{0}text";
  float _maxValue = 1.0f;
  float _value = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    UIElement::VisitFields(v);
    v("_setImageManually", _setImageManually);
    v("_image", _image);
    v("_useText", _useText);
    v("_text", _text);
    v("_isHealthBar", _isHealthBar);
    v("_textFormat", _textFormat);
    v("_maxValue", _maxValue);
    v("_value", _value);
  }

 protected:
  void Start() override;
  void OnShow() override { ResetValues(); }
  void OnHide() override { ResetValues(); }

 private:
  bool IsFillLine() const;
  void MeasureWidth();
  std::string LabelText(float value, float maxValue) const;

  float _width = 0.0f;
};

}  // namespace Kestrolane
