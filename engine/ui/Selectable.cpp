#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

}  // namespace engine::ui
