#pragma once

#include "engine/content/ActionList.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A clickable widget: a pointer click while it is active, enabled and interactable invokes OnClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& event) override;

  ClickEvent OnClick;

  template <class V>
  void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("onClick", _onClick);
  }

 protected:
  // The click's editor actions are the loaded action list.
  void Awake() override;

 private:
  ActionList _onClick;
};

}  // namespace engine::ui
