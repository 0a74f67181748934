/*
 * Turns the loaded action list into click listeners and fires them on permitted clicks.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::Awake() {
  if (_onClick.Empty()) return;
  std::vector<ClickEvent::Listener> actions;
  for (const ActionCall& call : _onClick.calls) {
    // Each listener owns a copy of its call and resolves the target per click, skipping a null
    // one.
    actions.emplace_back([call] {
      if (GameObject* object = call.target.Get()) EditorMethods::Call(*object, call.method, call.argument);
    });
  }
  OnClick.SetEditorActions(std::move(actions));
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsActiveAndEnabled() && IsInteractable()) OnClick.Invoke();
}

}  // namespace engine::ui
