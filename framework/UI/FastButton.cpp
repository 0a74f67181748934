#include "framework/UI/FastButton.h"

#include "engine/core/Runtime.h"

namespace Velmorant::UI {

void FastButton::OnPointerDown(const engine::ui::PointerEventData& event) {
  Button::OnPointerDown(event);
  // A press on a button that takes no clicks fires nothing, as a release on it would not.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  const double now = engine::Runtime::Current().GetTime().RealTimeExact();
  if (now - sec < 0.5) return;
  OnClick.Invoke();
  sec = now;
}

void FastButton::OnPointerClick(const engine::ui::PointerEventData& /*event*/) {}

}  // namespace Velmorant::UI
