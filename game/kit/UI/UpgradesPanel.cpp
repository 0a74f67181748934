/*
 * Keeps the close button's listener only while the panel is enabled and passes a refresh on to
 * each row that is set.
 */
#include "game/kit/UI/UpgradesPanel.h"

#include "game/kit/Components/UpgradableItem.h"

namespace Kestrolane {

void UpgradesPanel::OnEnable() {
  if (engine::ui::Button* close = _close.Get())
    close->OnClick.AddListener({this, &UpgradesPanel::HideElement});
}

void UpgradesPanel::OnDisable() {
  // Must name the same object and method as OnEnable added, or the listener stays.
  if (engine::ui::Button* close = _close.Get())
    close->OnClick.RemoveListener({this, &UpgradesPanel::HideElement});
}

void UpgradesPanel::UpdateStateAllItem() {
  for (const engine::Ref<UpgradableItem>& item : upgradableItems) {
    if (UpgradableItem* row = item.Get()) row->UpdateState();
  }
}

}  // namespace Kestrolane
