#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

// A one-line text entry. The headless engine has no keyboard: the runner or a test types through
// SetText and ends the edit with EndEdit. The shown text goes to the text component when one is set.
class InputField : public Selectable {
 public:
  const std::string& GetText() const { return _text; }
  // Sets the text; a change raises OnValueChanged.
  void SetText(std::string text);
  // Ends the edit: OnEndEdit gets the text.
  void EndEdit();

  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text) { _textComponent = text; }

  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;

  template <class V>
  void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("text", _text);
    v("textComponent", _textComponent);
  }

 private:
  std::string _text;
  Ref<Text> _textComponent;
};

}  // namespace engine::ui
