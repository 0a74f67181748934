#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBase.h"

namespace sharedvars {
class ScriptableInt;
}

namespace Kestrolane {

// The countdown to the next delivery order, which the player may call at once for gems or for a
// watched ad. The countdown keeps running while the panel is hidden.
class PanelDeliveryNextOrder : public UI::UIBase {
 public:
  // Shows the panel; the gem button is interactable exactly when the gems reach the price.
  void Open() override;
  void Close() override { HideUI(); }
  void StartCountDown(float timeRemaining);
  void OnClickBtnBuyDiamond();
  void OnClickBtnFreeWatchAds();
  void OnGetFree() { GreateNewOrder(); }
  void OnBuy() { GreateNewOrder(); }
  // Stops the countdown, shows 0m:00s, has the delivery station bring a new order and closes.
  void GreateNewOrder();

  bool IsCountTime() const { return isCountTime; }
  float TimeCallRequest() const { return _timeCallRequest; }

  // Editor fields.
  engine::Ref<engine::ui::Text> txtTime;
  engine::Ref<engine::ui::Button> btnBuyDiamond;
  engine::Ref<engine::ui::Button> btnFreeWatchAds;
  int32_t _priceDiamond = 0;

  template <class V>
  void VisitFields(V& v) {
    UIBase::VisitFields(v);
    v("txtTime", txtTime);
    v("btnBuyDiamond", btnBuyDiamond);
    v("btnFreeWatchAds", btnFreeWatchAds);
    v("_priceDiamond", _priceDiamond);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowTime();

  bool isCountTime = false;
  float _timeCallRequest = 0.0f;
  sharedvars::ScriptableInt* _playerGem = nullptr;
};

}  // namespace Kestrolane
