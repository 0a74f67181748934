#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace Kestrolane {

// The base of the kit's panels: shows and hides itself through its canvas group. A hidden panel
// stays active, so the components under it keep running; it only stops drawing and catching
// pointer input.
class UIElement : public engine::Behaviour {
 public:
  // Alpha 1, interactable and blocking pointer rays; raises OnElementStateChanged while IsShowed
  // still reads the old state, then marks the panel shown and runs OnShow.
  void ShowElement();
  // Alpha 0, neither interactable nor blocking; the event, IsShowed false, then OnHide.
  void HideElement();

  // False until the panel is first shown.
  bool IsShowed() const { return _isShowed; }

  // Raised by ShowElement and HideElement before the state changes.
  engine::Event<> OnElementStateChanged;

  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;

  template <class V>
  void VisitFields(V& v) {
    v("_canvasGroup", _canvasGroup);
  }

 protected:
  virtual void OnShow() = 0;
  virtual void OnHide() = 0;

 private:
  void ApplyCanvasGroup(bool shown);

  bool _isShowed = false;
};

}  // namespace Kestrolane
