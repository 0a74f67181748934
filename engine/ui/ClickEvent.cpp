#include "engine/ui/ClickEvent.h"

namespace engine::ui {

void ClickEvent::Invoke() const {
  // Copies first: an editor action may replace the editor actions of its own button.
  const std::vector<Listener> editorActions = _editorActions;
  const Event<> listeners = _listeners;
  for (const Listener& action : editorActions) action();
  listeners.Raise();
}

}  // namespace engine::ui
