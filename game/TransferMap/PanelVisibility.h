#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrolane {

// A map panel shown (alpha 1, taking taps) or hidden (alpha 0, letting taps through).
inline void SetPanelVisible(const engine::Ref<engine::ui::CanvasGroup>& group, bool visible) {
  engine::ui::CanvasGroup* target = group.Get();
  if (target == nullptr) return;
  target->SetAlpha(visible ? 1.0f : 0.0f);
  target->SetInteractable(visible);
  target->SetBlocksRaycasts(visible);
}

}  // namespace Kestrolane
