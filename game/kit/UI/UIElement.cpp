#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

void UIElement::ShowElement() {
  ApplyCanvasGroup(true);
  OnElementStateChanged.Raise();
  _isShowed = true;
  OnShow();
}

void UIElement::HideElement() {
  ApplyCanvasGroup(false);
  OnElementStateChanged.Raise();
  _isShowed = false;
  OnHide();
}

void UIElement::ApplyCanvasGroup(bool shown) {
  // A panel without its group still tracks its state, so callers that toggle it stay consistent.
  engine::ui::CanvasGroup* group = _canvasGroup.Get();
  if (group == nullptr) return;
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

}  // namespace Kestrolane
