/*
 * Holds the entered text, passes it to the text component and tells listeners.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  // Updated before the event, so listeners find the component current.
  if (Text* shown = _textComponent.Get()) shown->SetText(_text);
  OnValueChanged.Raise(_text);
}

void InputField::EndEdit() {
  OnEndEdit.Raise(_text);
}

}  // namespace engine::ui
