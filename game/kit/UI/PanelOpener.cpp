/*
 * Splits the work in two: a click only toggles the panel, and the animation follows the panel's
 * own event. A panel shown or hidden by other code thus animates the button as well. Both handlers
 * are attached in Start.
 */
#include "game/kit/UI/PanelOpener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void PanelOpener::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_panel) log->Error("Panel Opener: panel link is null.");
  }
  _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  const engine::Ref<PanelOpener> self(this);
  if (auto* button = GetComponent<engine::ui::Button>())
    button->OnClick.AddListener(engine::Action<>(self, &PanelOpener::OnButtonClick));
  if (UIElement* panel = _panel.Get())
    panel->OnElementStateChanged += engine::Action<>(self, &PanelOpener::OnPanelStateChanged);
}

void PanelOpener::OnButtonClick() {
  UIElement* panel = _panel.Get();
  if (panel == nullptr) return;
  if (panel->IsShowed()) {
    panel->HideElement();
  } else {
    panel->ShowElement();
  }
}

void PanelOpener::OnPanelStateChanged() {
  UIElement* panel = _panel.Get();
  engine::Animator* animator = _animator.Get();
  if (!_useButtonAnimations || panel == nullptr || animator == nullptr) return;
  // The event comes before the change, so IsShowed() still gives the old state: true means the
  // panel is about to hide.
  if (panel->IsShowed()) {
    // An empty hide name means no trigger on hiding.
    if (!_hidePanelTriggerName.empty()) animator->SetTrigger(_hidePanelTriggerName);
  } else {
    animator->SetTrigger(_showPanelTriggerName);
  }
}

}  // namespace Kestrolane
