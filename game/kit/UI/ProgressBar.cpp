/*
 * Turns a value and a maximum into a drawn line and a label. SetProgress does all the drawing; the
 * other methods first bring _value and _maxValue into range or measure the line, then call it.
 * SetProgress does not store what it is given, so _value and a progress drawn from outside can
 * differ. _width keeps the full width of a line that is not Filled, with 0 standing for not yet
 * measured.
 */
#include "game/kit/UI/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

namespace {

// As a float this rounds up to 2147483648, one above the largest integer; Whole brings it back to
// 2147483647.
constexpr float kLargestValue = static_cast<float>(std::numeric_limits<int32_t>::max());

// The value truncated toward zero, saturated at the ends of the 32-bit range.
int32_t Whole(float value) {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // A double holds both ends of the 32-bit range exactly, so the clamp keeps the cast in range:
  // 7.9 gives 7, and 3e9 gives 2147483647.
  const double whole = std::trunc(static_cast<double>(value));
  return static_cast<int32_t>(std::clamp(whole, double{INT32_MIN}, double{INT32_MAX}));
}

}  // namespace

void ProgressBar::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (_setImageManually && !_image) log->Error("Progress Bar: progress line is null.");
    if (_useText && !_text) log->Error("Progress Bar: text is null.");
  }
  if (!_setImageManually) _image = engine::Ref<engine::ui::Image>(GetComponent<engine::ui::Image>());
  if (_image && !IsFillLine()) GetProgressLineWidth();
}

bool ProgressBar::IsFillLine() const {
  const engine::ui::Image* image = _image.Get();
  return image != nullptr && image->GetType() == engine::ui::Image::Type::Filled;
}

void ProgressBar::MeasureWidth() {
  engine::ui::Image* image = _image.Get();
  engine::ui::RectTransform* line = image != nullptr ? image->GetRectTransform() : nullptr;
  if (line == nullptr) return;
  // The offset must be zeroed before measuring; otherwise a line already shortened would pass its
  // reduced width off as the full one.
  line->SetOffsetMax({0.0f, line->OffsetMax().y});
  _width = line->GetRect().width;
}

void ProgressBar::GetProgressLineWidth() {
  MeasureWidth();
  _value = std::clamp(_value, 0.0f, _maxValue);
  SetProgress(_value, _maxValue);
}

void ProgressBar::SetProgress(float value, float maxValue) {
  const float ratio = maxValue > 0.0f ? value / maxValue : 0.0f;
  if (engine::ui::Image* image = _image.Get()) {
    if (IsFillLine()) {
      image->SetFillAmount(ratio);
    } else {
      // Covers a progress drawn before Start has measured the line.
      if (_width == 0.0f) MeasureWidth();
      if (engine::ui::RectTransform* line = image->GetRectTransform())
        line->SetOffsetMax({-(_width - ratio * _width), line->OffsetMax().y});
    }
  }
  if (engine::ui::Text* label = _text.Get()) label->SetText(LabelText(value, maxValue));
}

std::string ProgressBar::LabelText(float value, float maxValue) const {
  // With text off the result is empty, so a linked label is blanked, not left as it was.
  if (!_useText) return {};
  try {
    // A health bar's format may use {0} for the value and {1} for the maximum; other bars get only
    // {0}.
    return _isHealthBar ? engine::Format(_textFormat, Whole(value), Whole(maxValue))
                        : engine::Format(_textFormat, Whole(value));
  } catch (const std::invalid_argument& error) {
    // The format comes from content: a bad one blanks the label instead of ending the frame.
    engine::Runtime::Current().GetLog().Error("Progress Bar: text format \"" + _textFormat +
                                              "\" cannot be used: " + error.what());
    return {};
  }
}

// _value keeps its number, so the next redraw from it brings the progress back.
void ProgressBar::ResetValues() {
  if (engine::ui::Image* image = _image.Get()) image->SetFillAmount(0.0f);
  if (engine::ui::Text* label = _text.Get()) label->SetText({});
}

void ProgressBar::OnValueChanged() {
  _value = std::clamp(_value, 0.0f, _maxValue);
  SetProgress(_value, _maxValue);
}

void ProgressBar::OnMaxValueChanged() {
  // The maximum is settled first because it bounds the value: lowering it to 10 with the value at
  // 15 gives 10 of 10.
  _maxValue = std::clamp(_maxValue, 0.0f, kLargestValue);
  _value = std::min(_value, _maxValue);
  SetProgress(_value, _maxValue);
}

}  // namespace Kestrolane
