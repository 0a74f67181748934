/*
 * Passes each change on to one linked part and skips a part that is absent. HideIcon and
 * SetImageMax work one way: nothing here undoes them.
 */
#include "game/kit/UI/ButtonBuy.h"

namespace Kestrolane {

// Until this has run, Button() is null and SetEnableButton does nothing.
void ButtonBuy::Awake() {
  _button = engine::Ref<engine::ui::Button>(GetGameObject().GetComponent<engine::ui::Button>());
}

void ButtonBuy::SetText(const std::string& text) {
  if (engine::ui::Text* label = _text.Get()) label->SetText(text);
}

void ButtonBuy::HideIcon() {
  if (engine::GameObject* icon = _resourceIcon.Get()) icon->SetActive(false);
}

void ButtonBuy::SetEnableButton(bool enable) {
  if (engine::ui::Button* button = _button.Get()) button->SetInteractable(enable);
}

void ButtonBuy::SetImageMax() {
  if (engine::GameObject* background = bgMax.Get()) background->SetActive(true);
}

}  // namespace Kestrolane
