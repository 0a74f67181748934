#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

class UpgradableItem;

// A panel of upgrade rows. Its close button hides it while the panel is enabled; showing it
// refreshes every row.
class UpgradesPanel : public UIElement {
 public:
  // Refreshes the rows in display order.
  void UpdateStateAllItem();

  engine::Ref<engine::ui::Button> _close;
  engine::Ref<engine::ui::Button> _bg;
  std::vector<engine::Ref<UpgradableItem>> upgradableItems;

  template <class V>
  void VisitFields(V& v) {
    UIElement::VisitFields(v);
    v("_close", _close);
    v("_bg", _bg);
    v("upgradableItems", upgradableItems);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnShow() override { UpdateStateAllItem(); }
  void OnHide() override {}
};

}  // namespace Kestrolane
