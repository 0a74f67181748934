#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrolane::UI {

// The base of the full-screen panels over the head-up display. A panel is shown and hidden through
// the canvas group on its own object, so a hidden panel stays enabled and keeps listening.
class UIBase : public engine::Behaviour {
 public:
  virtual void Open() = 0;
  virtual void Close() = 0;

  // Opaque, blocking touches and interactable; nothing without a canvas group.
  void ShowUI();
  // Transparent, letting touches through and not interactable; nothing without a canvas group.
  void HideUI();

  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

 protected:
  // Finds the canvas group; a panel that overrides it calls this one too.
  void Awake() override;
};

}  // namespace Kestrolane::UI
