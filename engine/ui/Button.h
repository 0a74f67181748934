#pragma once

#include "engine/ui/ClickEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A clickable widget: a pointer click while it is active, enabled and interactable invokes OnClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& event) override;

  ClickEvent OnClick;
};

}  // namespace engine::ui
