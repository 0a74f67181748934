#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrolane::UI {

// The base of the meta-game's screens: a panel shown and hidden through its canvas group.
class UIBase : public engine::Behaviour {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

  // Opaque, blocking pointer rays and interactable; nothing without a canvas group.
  void ShowUI();
  // Transparent, letting pointer rays through and not interactable; nothing without a canvas group.
  void HideUI();

  // Editor fields.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  template <class V>
  void VisitFields(V& v) {
    v("canvasGroup", canvasGroup);
  }

 protected:
  // Takes the canvas group on the panel's own object when none is set; a panel that overrides it
  // calls this one too.
  void Awake() override;
};

}  // namespace Kestrolane::UI
