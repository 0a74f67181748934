#include "game/UI/ItemAvailableLevelUp.h"

namespace Kestrolane {

void ItemAvailableLevelUp::SetItem(const engine::ui::Sprite& sprite, const std::string& name) {
  if (engine::ui::Image* image = _image.Get(); image != nullptr && sprite.IsSet()) image->SetSprite(sprite);
  if (engine::ui::Text* text = _txtName.Get()) text->SetText(name);
}

}  // namespace Kestrolane
