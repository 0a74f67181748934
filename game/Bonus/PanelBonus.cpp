/*
 * Sells a bonus for gems or for a rewarded ad and runs a stored action as the grant. ShowUI
 * activates the panel and stores the action; both buttons lead to Grant, which runs it and hides
 * the panel. The gem path pays and grants at once, while the ad path waits until OnUpgrade is
 * called back.
 */
#include "game/Bonus/PanelBonus.h"

#include <utility>

#include "framework/LaunchOps/Ads/AdsEnums.h"
#include "game/Analytis/ManagerAds.h"
#include "game/StoreV2/GlobalSO.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

namespace {

using Velmorant::LaunchOps::Ads::ERewardedPlacement;

ERewardedPlacement PlacementOf(ManagerBonus::TypeBonus type) {
  switch (type) {
    case ManagerBonus::TypeBonus::Money:
      return ERewardedPlacement::money_box;
    case ManagerBonus::TypeBonus::Speed:
      return ERewardedPlacement::boostup_scooter;
    case ManagerBonus::TypeBonus::StaffCleaner:
      return ERewardedPlacement::cleaning_employee;
  }
  // Reached only by a value outside the three kinds, since the switch has no default.
  return ERewardedPlacement::Unknown;
}

}  // namespace

void PanelBonus::Awake() {
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void PanelBonus::OnEnable() {
  if (engine::ui::Button* diamond = _btnDiamond.Get()) {
    diamond->OnClick.AddListener(engine::Action<>(this, &PanelBonus::ClickBtnBuyDiamond));
    // Worked out only on enable: at a price of 5, 5 gems enable the button and 4 grey it out. Gems
    // that change while the panel is open do not refresh it; the purchase tests the balance again.
    const bool affordable = _playerGem != nullptr && _playerGem->Value() >= _priceDiamond;
    diamond->SetEnabled(affordable);
    if (engine::ui::GreyscaleEffect* effect = btnEffect.Get())
      effect->SetEffectMode(affordable ? engine::ui::GreyscaleEffect::Mode::None
                                       : engine::ui::GreyscaleEffect::Mode::Grayscale);
  }
  if (engine::ui::Button* ads = _btnWatchAds.Get())
    ads->OnClick.AddListener(engine::Action<>(this, &PanelBonus::ClickBtnAdsReward));
}

void PanelBonus::OnDisable() {
  if (engine::ui::Button* diamond = _btnDiamond.Get())
    diamond->OnClick.RemoveListener(engine::Action<>(this, &PanelBonus::ClickBtnBuyDiamond));
  if (engine::ui::Button* ads = _btnWatchAds.Get())
    ads->OnClick.RemoveListener(engine::Action<>(this, &PanelBonus::ClickBtnAdsReward));
}

void PanelBonus::ShowUI(engine::Action<> action) {
  GetGameObject().SetActive(true);
  // Opening the panel again replaces the earlier action, so a grant goes to the latest caller.
  tempAction = std::move(action);
}

void PanelBonus::HideUI() {
  GetGameObject().SetActive(false);
}

void PanelBonus::ClickBtnBuyDiamond() {
  TryToUpgradeItemByDiamond();
}

void PanelBonus::TryToUpgradeItemByDiamond() {
  if (_playerGem == nullptr || _playerGem->Value() < _priceDiamond) return;
  _playerGem->SetValue(_playerGem->Value() - _priceDiamond);
  Grant();
}

void PanelBonus::ClickBtnAdsReward() {
  // The reward arrives after this call has returned, so it is bound through a Ref instead of the
  // plain `this` used for the buttons.
  if (ManagerAds* ads = ManagerAds::instance())
    ads->ShowAdsReward(PlacementOf(_typeBonus),
                       engine::Action<>(engine::Ref<PanelBonus>(this), &PanelBonus::OnUpgrade));
}

void PanelBonus::OnUpgrade() {
  Grant();
}

void PanelBonus::Grant() {
  if (tempAction) tempAction();
  HideUI();
}

}  // namespace Kestrolane
