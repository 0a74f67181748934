/*
 * Paints one order line from its kind and two counts, skipping whichever of the four widgets is
 * not set.
 */
#include "game/Delivery/GoodRequest.h"

#include <string>

#include "game/Systems/Game.h"

namespace Kestrolane {

void GoodRequest::SetQuanityRequest(Item::ShelfType shelfType, int32_t collected, int32_t quantity) {
  if (engine::ui::Image* icon = iconGood.Get()) {
    const Game* game = Game::instance();
    icon->SetSprite(game != nullptr ? game->GetSpriteByShelfType(shelfType) : engine::ui::Sprite{});
  }
  if (engine::ui::Text* text = txtQuanityRequest.Get())
    text->SetText(std::to_string(collected) + "/" + std::to_string(quantity));
  // The casts keep the fraction: 3 of 4 fills 0.75, where integer division would give 0. A zero
  // quantity shows an empty bar instead of dividing by zero.
  if (engine::ui::Image* fill = imageFill.Get())
    fill->SetFillAmount(quantity > 0 ? static_cast<float>(collected) / static_cast<float>(quantity) : 0.0f);
  if (engine::GameObject* mark = check.Get()) mark->SetActive(collected == quantity);
}

}  // namespace Kestrolane
