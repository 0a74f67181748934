/*
 * Fronts the toast item for its callers: it shifts the align transform, orders the canvas and
 * hands look, font and messages on to the item view. Each part is skipped when its reference is
 * unset.
 */
#include "framework/Util/STM/SimpleToastMessageView.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Velmorant::Util::STM {

void SimpleToastMessageView::Init(engine::Vector2 posOffset, const engine::ui::Sprite& bgSprite,
                                  engine::ui::Color bgColor,
                                  std::shared_ptr<const engine::ui::Font> fontAsset,
                                  std::shared_ptr<const engine::Material> fontMaterial) {
  if (_rtfAlign) {
    // The first position seen is kept, so a second Init does not add the offset twice.
    if (!_orgAlignPos) _orgAlignPos = _rtfAlign->AnchoredPosition();
    // Counted from the stored position: with an original y of 10, an offset of 5 gives 15 on every
    // Init.
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
  }
  if (_itemView) _itemView->Init(bgSprite, bgColor, std::move(fontAsset), std::move(fontMaterial));
}

void SimpleToastMessageView::SetSortingOrder(int32_t order) {
  // Looked up on this same object at first use and then kept; a failed lookup is tried again on
  // the next call.
  if (!_canvas) _canvas = engine::Ref<engine::ui::Canvas>(GetGameObject().GetComponent<engine::ui::Canvas>());
  if (_canvas) _canvas->SetSortingOrder(order);
}

void SimpleToastMessageView::SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
                                     std::shared_ptr<const engine::Material> fontMaterial) {
  if (_itemView) _itemView->SetFont(std::move(fontAsset), std::move(fontMaterial));
}

// Without an item view nothing is shown and the callback does not run.
void SimpleToastMessageView::Show(std::string message, std::function<void()> doneCallback) {
  if (_itemView) _itemView->Show(std::move(message), std::move(doneCallback));
}

}  // namespace Velmorant::Util::STM
