#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Delivery/GoodRequest.h"
#include "game/Delivery/Product.h"
#include "game/UI/UIBase.h"

namespace Kestrolane {

// The open delivery order: its reward, the time left, and the claim buttons that pay the reward,
// plain or doubled for a watched ad, once every line is filled.
class PanelDelivery : public UI::UIBase {
 public:
  void Open() override { ShowUI(); }
  void Close() override { HideUI(); }
  void InitPrice(int32_t price);
  // The time left as "{0}m:{1:00}s".
  void DisplayTime(float timeInSeconds);
  void UpdateBtnClaim(bool isInteractive);
  // One row per line of the order, the other rows hidden; the claim buttons are interactable
  // exactly when the order is complete. Without an order only the rows are hidden.
  void UpdateUI(const std::vector<Product>* requiredProducts);
  // Whether the lines' collected counts over their quantities make a full order: the integer
  // quotient of the sums is 1; no quantity at all is not full.
  static bool IsOrderComplete(int32_t collected, int32_t quantity);
  void OnClickBtnClaim();
  // A rewarded ad for the doubled reward; nothing without the ad glue.
  void OnClickBtnClaimAds();
  // The ad's reward: twice the reward. The order was complete when the ad was asked for, so it pays
  // even when the order timed out while the ad ran.
  void OnRecivedMoney();

  int32_t TempPrice() const { return tempPrice; }

  // Raised when the order has been paid: the station sends its vehicle away.
  engine::Event<> deliveryGoOut;

  // Editor fields.
  std::vector<engine::Ref<GoodRequest>> goodRequests;
  engine::Ref<engine::ui::Text> txtTime;
  engine::Ref<engine::ui::Text> txtPrice;
  engine::Ref<engine::ui::Button> btnClaim;
  engine::Ref<engine::ui::Button> btnClaimAds;

  template <class V>
  void VisitFields(V& v) {
    UIBase::VisitFields(v);
    v("goodRequests", goodRequests);
    v("txtTime", txtTime);
    v("txtPrice", txtPrice);
    v("btnClaim", btnClaim);
    v("btnClaimAds", btnClaimAds);
  }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Pay(int32_t amount);

  int32_t tempPrice = 0;
};

}  // namespace Kestrolane
