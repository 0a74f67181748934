#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace engine::ui
