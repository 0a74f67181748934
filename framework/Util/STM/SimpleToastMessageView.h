/*
 * Declares the component through which callers reach a toast item. Init, SetFont and Show pass
 * their arguments on to the item view, while the offset and the sorting order are handled here.
 * Two references come in through VisitFields; the canvas and the base position are found at run
 * time.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util/STM/SimpleToastMessageItemView.h"

namespace Velmorant::Util::STM {

// The toast template's component: places the item and sets the toast canvas's order.
class SimpleToastMessageView : public engine::Behaviour {
 public:
  void Init(engine::Vector2 posOffset, const engine::ui::Sprite& bgSprite, engine::ui::Color bgColor,
            std::shared_ptr<const engine::ui::Font> fontAsset,
            std::shared_ptr<const engine::Material> fontMaterial);
  void SetSortingOrder(int32_t order);
  void SetFont(std::shared_ptr<const engine::ui::Font> fontAsset,
               std::shared_ptr<const engine::Material> fontMaterial);
  void Show(std::string message, std::function<void()> doneCallback);
  // Null while no item view is set.
  SimpleToastMessageItemView* Item() const { return _itemView.Get(); }

  template <class V>
  void VisitFields(V& v) {
    v("_rtfAlign", _rtfAlign);
    v("_itemView", _itemView);
  }

 private:
  engine::Ref<engine::ui::RectTransform> _rtfAlign;
  engine::Ref<SimpleToastMessageItemView> _itemView;
  // Empty until the first Init that has an align transform; later offsets are measured from it.
  std::optional<engine::Vector2> _orgAlignPos;
  engine::Ref<engine::ui::Canvas> _canvas;
};

}  // namespace Velmorant::Util::STM
