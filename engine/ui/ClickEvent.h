#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace engine::ui {

// A button's click: the actions set in the editor, then the listeners added at run time.
//
// Invoke runs the editor actions in their order, then the listeners in the order they were added,
// all taken as they were when the click began: a listener that adds or removes listeners changes
// the next click only. Listeners are compared by identity (see Callback), so a bound member
// removes the same member added earlier, and a lambda only itself.
class ClickEvent {
 public:
  using Listener = Action<>;

  // Editor side: the actions loaded with the widget.
  void SetEditorActions(std::vector<Listener> actions) { _editorActions = std::move(actions); }
  size_t EditorActionCount() const { return _editorActions.size(); }

  void AddListener(Listener listener) { _listeners.Add(std::move(listener)); }
  // Removes every listener equal to `listener`, so remove-then-add always leaves exactly one.
  void RemoveListener(const Listener& listener) {
    while (_listeners.Remove(listener)) {
    }
  }
  // Removes the run-time listeners; the editor actions stay.
  void RemoveAllListeners() { _listeners.Clear(); }
  size_t ListenerCount() const { return _listeners.Count(); }

  void Invoke() const;

 private:
  std::vector<Listener> _editorActions;
  Event<> _listeners;
};

}  // namespace engine::ui
