/*
 * Shows a delivery order's lines, price and remaining time, and pays for it when claimed.
 * InitPrice stores the amount that both claim paths use: the plain button pays it at once, the ad
 * button pays double from the ad's callback. Both end in Pay, which announces the end of the order
 * and sends the money event.
 */
#include "game/UI/PanelDelivery.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "framework/LaunchOps/Ads/AdsEnums.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Player/Player.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void PanelDelivery::Start() {
  if (engine::ui::Button* claim = btnClaim.Get())
    claim->OnClick.AddListener(engine::Action<>(this, &PanelDelivery::OnClickBtnClaim));
  if (engine::ui::Button* ads = btnClaimAds.Get())
    ads->OnClick.AddListener(engine::Action<>(this, &PanelDelivery::OnClickBtnClaimAds));
  HideUI();
}

void PanelDelivery::OnDisable() {
  if (engine::ui::Button* claim = btnClaim.Get())
    claim->OnClick.RemoveListener(engine::Action<>(this, &PanelDelivery::OnClickBtnClaim));
  if (engine::ui::Button* ads = btnClaimAds.Get())
    ads->OnClick.RemoveListener(engine::Action<>(this, &PanelDelivery::OnClickBtnClaimAds));
}

void PanelDelivery::InitPrice(int32_t price) {
  tempPrice = price;
  if (engine::ui::Text* text = txtPrice.Get()) text->SetText(std::to_string(price));
}

void PanelDelivery::DisplayTime(float timeInSeconds) {
  if (engine::ui::Text* text = txtTime.Get()) text->SetText(UIManager::FormatTimeDelivery(timeInSeconds));
}

void PanelDelivery::UpdateBtnClaim(bool isInteractive) {
  for (engine::ui::Button* button : {btnClaim.Get(), btnClaimAds.Get()}) {
    if (button != nullptr) button->SetInteractable(isInteractive);
  }
}

// Hides the rows first, so an order with fewer lines than the previous one leaves no stale rows
// behind.
void PanelDelivery::UpdateUI(const std::vector<Product>* requiredProducts) {
  for (const engine::Ref<GoodRequest>& row : goodRequests) {
    if (GoodRequest* live = row.Get()) live->GetGameObject().SetActive(false);
  }
  if (requiredProducts == nullptr) return;
  int32_t collected = 0;
  int32_t quantity = 0;
  for (size_t i = 0; i < requiredProducts->size(); ++i) {
    const Product& line = (*requiredProducts)[i];
    if (i < goodRequests.size()) {
      if (GoodRequest* row = goodRequests[i].Get()) {
        row->GetGameObject().SetActive(true);
        row->SetQuanityRequest(line.shelfType, line.collected, line.quantity);
      }
    }
    // Summed outside the row check, so a line without a row still counts: with three rows and four
    // lines, the fourth is not displayed but its amounts enter both totals.
    collected += line.collected;
    quantity += line.quantity;
  }
  UpdateBtnClaim(IsOrderComplete(collected, quantity));
}

bool PanelDelivery::IsOrderComplete(int32_t collected, int32_t quantity) {
  // The first test also guards the division. Integer division drops the fraction, so 6 of 7 gives
  // 0 and 7 of 7 gives 1.
  return quantity > 0 && collected / quantity == 1;
}

void PanelDelivery::OnClickBtnClaim() {
  Pay(tempPrice);
}

void PanelDelivery::OnClickBtnClaimAds() {
  // The callback is bound through a Ref to the panel, unlike the button listeners, because the
  // reward can arrive well after this click.
  if (ManagerAds* ads = ManagerAds::instance())
    ads->ShowAdsReward(Velmorant::LaunchOps::Ads::ERewardedPlacement::onlineorder_2X,
                       engine::Action<>(engine::Ref<PanelDelivery>(this), &PanelDelivery::OnRecivedMoney));
}

void PanelDelivery::OnRecivedMoney() {
  Pay(2 * tempPrice);
}

void PanelDelivery::Pay(int32_t amount) {
  deliveryGoOut.Raise();
  vn::corelib::KEvent::Dispatch(Player::ADD_MONEY, amount, true);
}

}  // namespace Kestrolane
