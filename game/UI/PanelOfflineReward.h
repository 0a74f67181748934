#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/UIBase.h"

namespace Kestrolane {

// The claim panel of the current store's offline income; it starts hidden but listening.
class PanelOfflineReward : public UI::UIBase {
 public:
  void Open() override {}
  void Close() override {}
  // Offers `value` and shows the panel.
  void ShowPanel(int32_t value);
  // Pays the offer with its effect and hides.
  void OnClickBtnClaim();

  int32_t Reward() const { return reward; }

  // Editor fields.
  engine::Ref<engine::ui::Text> txtRewardOffline;
  engine::Ref<engine::ui::Button> btnClaim;

  template <class V>
  void VisitFields(V& v) {
    UIBase::VisitFields(v);
    v("txtRewardOffline", txtRewardOffline);
    v("btnClaim", btnClaim);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t reward = 0;
};

}  // namespace Kestrolane
