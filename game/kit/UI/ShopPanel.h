#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

// A panel that its close button hides.
class ShopPanel : public UIElement {
 public:
  engine::Ref<engine::ui::Button> _close;

  template <class V>
  void VisitFields(V& v) {
    UIElement::VisitFields(v);
    v("_close", _close);
  }

 protected:
  void Start() override;
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace Kestrolane
