/*
 * Changes the look and state of one button through references checked at each use. The button
 * itself is found in Awake, so enabling and the sprite change need that to have run.
 */
#include "game/kit/UI/ButtonInteractive.h"

#include "engine/core/GameObject.h"

namespace Kestrolane {

void ButtonInteractive::Awake() {
  _button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
}

void ButtonInteractive::SetText(const std::string& text) {
  if (isNotUseVisual) return;
  if (engine::ui::Text* label = _text.Get()) label->SetText(text);
}

void ButtonInteractive::HideIcon() {
  if (isNotUseVisual) return;
  if (engine::ui::Image* icon = _resourceIcon.Get()) icon->GetGameObject().SetActive(false);
}

void ButtonInteractive::SetEnableButton(bool enable) {
  if (isNotUseVisual) return;
  if (engine::ui::Button* button = _button.Get()) button->SetInteractable(enable);
  // Both colours start as white, so the two states look alike until content sets them.
  const engine::ui::Color tint = enable ? _colorDefault : _colorDisable;
  if (engine::ui::Image* icon = _resourceIcon.Get()) icon->SetColor(tint);
  if (engine::ui::Text* label = _text.Get()) label->SetColor(tint);
}

void ButtonInteractive::SetImageMax(const engine::ui::Sprite& sprite) {
  engine::ui::Button* button = _button.Get();
  if (button == nullptr) return;
  // The target graphic may be of another kind than Image; the cast then gives null and the sprite
  // is ignored.
  if (auto* image = dynamic_cast<engine::ui::Image*>(button->TargetGraphic())) image->SetSprite(sprite);
}

}  // namespace Kestrolane
