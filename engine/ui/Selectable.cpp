/*
 * Tracks whether the pointer holds a widget down, accepting a press only while the widget is
 * enabled and interactable.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* graphic = _targetGraphic.Get()) return graphic;
  return GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
  if (IsActiveAndEnabled() && IsInteractable()) _isPointerDown = true;
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
  // Cleared without conditions, so a widget made non-interactable during a press does not stay
  // pressed.
  _isPointerDown = false;
}

}  // namespace engine::ui
