/*
 * Writes an amount into a text label and offers a shortened money format to callers.
 */
#include "game/UI/AmountView.h"

#include <string>

#include "engine/services/text/Format.h"

namespace Kestrolane {

void AmountView::SetAmount(int32_t amount) {
  if (engine::ui::Text* text = _text.Get()) text->SetText(std::to_string(amount));
}

std::string AmountView::FormatMoney(int32_t value) {
  // Negative values also end here, so -5000 stays "-5000", while 1500 goes on and becomes "1.5K".
  if (value < 1000) return std::to_string(value);
  if (value < 1'000'000) return engine::Format("{0:F1}K", static_cast<float>(value) / 1000.0f);
  if (value < 1'000'000'000) return engine::Format("{0:F1}M", static_cast<float>(value) / 1'000'000.0f);
  return engine::Format("{0:F1}B", static_cast<float>(value) / 1'000'000'000.0f);
}

void AmountView::OnEnable() {
  if (!_text) SetEnabled(false);
}

}  // namespace Kestrolane
