#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

class StoreBlock;

// The world map's panel of an open store: its level, income per step, cap and level-up price, the
// level-up by money, gems or a rewarded ad, and the button that enters the store.
class PanelInfoStore : public engine::Behaviour {
 public:
  // The gem price of a level whose money price is 0.
  static constexpr int32_t amountDiamond = 3;

  // Which level-up route shows and whether its button takes a press.
  struct LevelUpButtons {
    bool moneyShown = false;
    bool moneyEnabled = false;
    bool gemShown = false;
    bool gemEnabled = false;
  };
  // A money price shows the money route, enabled only when the balance is strictly above it; a price
  // of 0 shows the gem route, enabled only above amountDiamond gems; at the table's last level
  // neither shows nor takes a press.
  static LevelUpButtons LevelUpState(int32_t price, int32_t money, int32_t gems, int32_t level,
                                     int32_t lastLevel);

  void ShowInfo(StoreBlock& block);
  // Alpha 0 and no taps.
  void Hide();

  // Button handlers.
  void OnClickLevelUpMoney();
  void OnClickLevelUpGem();
  void OnClickLevelUpAds();
  void OnClickEnter();
  // The block levels up, the panel shows it again and the offline-income record is saved.
  void OnUpgrade();

  StoreBlock* Store() const;
  bool IsShown() const;

  // Editor fields.
  engine::Ref<engine::ui::Text> _txtNameStore;
  engine::Ref<engine::ui::Text> _txtReward;
  engine::Ref<engine::ui::Text> _txtRewardMax;
  engine::Ref<engine::ui::Text> _txtMoneyLevelUp;
  engine::Ref<engine::ui::Image> _iconStore;
  engine::Ref<engine::ui::Button> btnLevelUpMoney;
  engine::Ref<engine::ui::Button> btnLevelUpAds;
  engine::Ref<engine::ui::Button> btnLevelUpGem;
  engine::Ref<engine::GameObject> btnUseMoney;
  engine::Ref<engine::GameObject> btnUseGem;
  engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ui::Button> _btnEnter;

  template <class V>
  void VisitFields(V& v) {
    v("_txtNameStore", _txtNameStore);
    v("_txtReward", _txtReward);
    v("_txtRewardMax", _txtRewardMax);
    v("_txtMoneyLevelUp", _txtMoneyLevelUp);
    v("_iconStore", _iconStore);
    v("btnLevelUpMoney", btnLevelUpMoney);
    v("btnLevelUpAds", btnLevelUpAds);
    v("btnLevelUpGem", btnLevelUpGem);
    v("btnUseMoney", btnUseMoney);
    v("btnUseGem", btnUseGem);
    v("_canvasGroup", _canvasGroup);
    v("_btnEnter", _btnEnter);
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void HookButtons(bool hook);
  LevelUpButtons CurrentState() const;

  int32_t _moneyLevelUp = 0;
  engine::Ref<StoreBlock> _store;
};

}  // namespace Kestrolane
