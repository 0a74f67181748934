#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

// A button that shows its panel when hidden and hides it when shown, firing its own animator's
// show or hide trigger as the panel changes.
class PanelOpener : public engine::Behaviour {
 public:
  void OnButtonClick();
  // Raised by the panel before its state changes.
  void OnPanelStateChanged();

  engine::Ref<UIElement> _panel;
  bool _useButtonAnimations = false;
  std::string _showPanelTriggerName;
  std::string _hidePanelTriggerName;

  template <class V>
  void VisitFields(V& v) {
    v("_panel", _panel);
    v("_useButtonAnimations", _useButtonAnimations);
    v("_showPanelTriggerName", _showPanelTriggerName);
    v("_hidePanelTriggerName", _hidePanelTriggerName);
  }

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Animator> _animator;
};

}  // namespace Kestrolane
