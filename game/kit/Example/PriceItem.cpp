/*
 * Writes the price as plain decimal text, or does nothing while no label is linked.
 */
#include "game/kit/Example/PriceItem.h"

#include <string>

namespace Kestrolane::SimpleGame {

void PriceItem::SetPrice(int32_t price) {
  if (engine::ui::Text* label = _price.Get()) label->SetText(std::to_string(price));
}

}  // namespace Kestrolane::SimpleGame
