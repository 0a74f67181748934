#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "game/Bonus/ManagerBonus.h"

namespace sharedvars {
class ScriptableInt;
}

namespace Kestrolane {

// The offer panel of a bonus pickup: the bonus for gems, or for a rewarded ad. The grant is the
// pickup's action handed in when the panel opens.
class PanelBonus : public engine::Behaviour {
 public:
  // Activates the panel and keeps `action` as the grant.
  void ShowUI(engine::Action<> action);
  void HideUI();
  void ClickBtnBuyDiamond();
  // Pays `_priceDiamond` gems and grants; nothing with fewer gems.
  void TryToUpgradeItemByDiamond();
  // A rewarded ad of this kind's placement, with OnUpgrade as its reward; nothing without ad glue.
  void ClickBtnAdsReward();
  // Grants and closes.
  void OnUpgrade();

  // Editor fields.
  engine::Ref<engine::ui::GreyscaleEffect> btnEffect;
  engine::Ref<engine::ui::Button> _btnDiamond;
  engine::Ref<engine::ui::Button> _btnWatchAds;
  ManagerBonus::TypeBonus _typeBonus = ManagerBonus::TypeBonus::Money;
  int32_t _priceDiamond = 0;

  template <class V>
  void VisitFields(V& v) {
    v("btnEffect", btnEffect);
    v("_btnDiamond", _btnDiamond);
    v("_btnWatchAds", _btnWatchAds);
    v("_typeBonus", _typeBonus);
    v("_priceDiamond", _priceDiamond);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Grant();

  engine::Action<> tempAction;
  sharedvars::ScriptableInt* _playerGem = nullptr;
};

}  // namespace Kestrolane
