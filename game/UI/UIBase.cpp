/*
 * Shows or hides a panel by setting alpha, raycast blocking and interactability on one canvas
 * group together; the object's active state is not touched, so hiding does not deactivate the
 * panel.
 */
#include "game/UI/UIBase.h"

namespace Kestrolane::UI {

void UIBase::Awake() {
  if (!canvasGroup)
    canvasGroup = engine::Ref<engine::ui::CanvasGroup>(GetComponent<engine::ui::CanvasGroup>());
}

void UIBase::ShowUI() {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  group->SetAlpha(1.0f);
  group->SetBlocksRaycasts(true);
  group->SetInteractable(true);
}

void UIBase::HideUI() {
  engine::ui::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  group->SetAlpha(0.0f);
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
}

}  // namespace Kestrolane::UI
