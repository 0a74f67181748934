/*
 * Offers an amount of money and pays it through the ADD_MONEY event when claimed. ShowPanel must
 * set the offer before a claim, because the tap pays the stored number.
 */
#include "game/UI/PanelOfflineReward.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "game/Player/Player.h"

namespace Kestrolane {

void PanelOfflineReward::OnEnable() {
  if (engine::ui::Button* claim = btnClaim.Get())
    claim->OnClick.AddListener(engine::Action<>(this, &PanelOfflineReward::OnClickBtnClaim));
  // Hides on each enable, so the panel appears only once ShowPanel is called.
  HideUI();
}

void PanelOfflineReward::OnDisable() {
  if (engine::ui::Button* claim = btnClaim.Get())
    claim->OnClick.RemoveListener(engine::Action<>(this, &PanelOfflineReward::OnClickBtnClaim));
}

void PanelOfflineReward::ShowPanel(int32_t value) {
  reward = value;
  if (engine::ui::Text* text = txtRewardOffline.Get()) text->SetText(std::to_string(value));
  ShowUI();
}

void PanelOfflineReward::OnClickBtnClaim() {
  vn::corelib::KEvent::Dispatch(Player::ADD_MONEY, reward, true);
  HideUI();
}

}  // namespace Kestrolane
