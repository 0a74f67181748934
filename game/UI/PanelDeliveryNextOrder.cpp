/*
 * Counts down to the next delivery order and lets the player skip the wait with gems or a rewarded
 * ad. StartCountDown arms the timer and Update runs it down. Expiry, purchase and ad all meet in
 * GreateNewOrder, which stops the timer before asking the station for an order.
 */
#include "game/UI/PanelDeliveryNextOrder.h"

#include "engine/core/Runtime.h"
#include "framework/LaunchOps/Ads/AdsEnums.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Delivery/Delivery.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/UI/UIManager.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

void PanelDeliveryNextOrder::Awake() {
  UIBase::Awake();
  // Looked up once and kept; if it is null, the gem button stays disabled and a purchase does
  // nothing.
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void PanelDeliveryNextOrder::Start() {
  if (engine::ui::Button* diamond = btnBuyDiamond.Get())
    diamond->OnClick.AddListener(engine::Action<>(this, &PanelDeliveryNextOrder::OnClickBtnBuyDiamond));
  if (engine::ui::Button* ads = btnFreeWatchAds.Get())
    ads->OnClick.AddListener(engine::Action<>(this, &PanelDeliveryNextOrder::OnClickBtnFreeWatchAds));
  HideUI();
}

void PanelDeliveryNextOrder::OnDisable() {
  if (engine::ui::Button* diamond = btnBuyDiamond.Get())
    diamond->OnClick.RemoveListener(engine::Action<>(this, &PanelDeliveryNextOrder::OnClickBtnBuyDiamond));
  if (engine::ui::Button* ads = btnFreeWatchAds.Get())
    ads->OnClick.RemoveListener(engine::Action<>(this, &PanelDeliveryNextOrder::OnClickBtnFreeWatchAds));
}

void PanelDeliveryNextOrder::Update() {
  if (!isCountTime) return;
  _timeCallRequest -= engine::Runtime::Current().GetTime().DeltaTime();
  if (_timeCallRequest <= 0.0f) {
    // A frame usually overshoots zero: 0.010 seconds left minus a 0.016 second frame is -0.006.
    // The reset keeps a negative time off the display.
    _timeCallRequest = 0.0f;
    GreateNewOrder();
  }
  ShowTime();
}

void PanelDeliveryNextOrder::Open() {
  ShowUI();
  // Evaluated only on opening, so gems gained or spent while the panel is open do not change the
  // button.
  if (engine::ui::Button* diamond = btnBuyDiamond.Get())
    diamond->SetInteractable(_playerGem != nullptr && _playerGem->Value() >= _priceDiamond);
}

void PanelDeliveryNextOrder::StartCountDown(float timeRemaining) {
  isCountTime = true;
  _timeCallRequest = timeRemaining;
}

void PanelDeliveryNextOrder::OnClickBtnBuyDiamond() {
  // Checked again at the tap, since the balance may have changed after Open; this keeps the
  // subtraction from going below zero.
  if (_playerGem == nullptr || _playerGem->Value() < _priceDiamond) return;
  _playerGem->SetValue(_playerGem->Value() - _priceDiamond);
  GreateNewOrder();
}

void PanelDeliveryNextOrder::OnClickBtnFreeWatchAds() {
  if (ManagerAds* ads = ManagerAds::instance())
    ads->ShowAdsReward(
        Velmorant::LaunchOps::Ads::ERewardedPlacement::next_onlineorder,
        engine::Action<>(engine::Ref<PanelDeliveryNextOrder>(this), &PanelDeliveryNextOrder::OnGetFree));
}

void PanelDeliveryNextOrder::GreateNewOrder() {
  // Stopped and zeroed before GenerateRequest, so a countdown started during that call would not
  // be wiped out here.
  isCountTime = false;
  _timeCallRequest = 0.0f;
  ShowTime();
  if (Delivery* delivery = Delivery::instance()) delivery->GenerateRequest();
  Close();
}

void PanelDeliveryNextOrder::ShowTime() {
  if (engine::ui::Text* text = txtTime.Get()) text->SetText(UIManager::FormatTimeDelivery(_timeCallRequest));
}

}  // namespace Kestrolane
