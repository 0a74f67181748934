#include "game/UI/AmountView.h"

#include <string>

namespace Kestrolane {

void AmountView::SetAmount(int32_t amount) {
  if (engine::ui::Text* text = _text.Get()) text->SetText(std::to_string(amount));
}

void AmountView::OnEnable() {
  if (!_text) SetEnabled(false);
}

}  // namespace Kestrolane
