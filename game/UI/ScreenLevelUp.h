#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Config/ItemLevelUp.h"
#include "game/Config/TypeReward.h"
#include "game/StoreV2/ScriptableListInt.h"
#include "game/UI/ItemAvailableLevelUp.h"
#include "game/UI/UIBase.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

// The reward screen of a star threshold: the new level, the reward and what the level brings. The
// reward is collected once, doubled for gems or for a rewarded ad, and the threshold is then
// marked claimed in the store's list.
class ScreenLevelUp : public UI::UIBase {
 public:
  // Cells of this many items or more are small and laid out in a fixed number of columns.
  static constexpr size_t kSmallCellsFrom = 5;

  void Open() override { ShowUI(); }
  void Close() override { HideUI(); }

  // Shows the offer of threshold `star` of store `stage` and opens the screen.
  void LoadData(int32_t level, int32_t stage, int32_t star, int32_t reward, TypeReward typeReward,
                const std::vector<ItemLevelUp>& itemLevelUps);

  void OnClickEarnReward();
  // Pays the gem price for the double reward; nothing when the gems do not reach it.
  void OnClickRewardByGem();
  // The double reward for a rewarded ad, claimed only when the ad paid out; without the game's ad
  // coordinator nothing is claimed and the screen stays open.
  void OnClickRewardByAds();
  // Grants `multipler` times the reward, marks the threshold claimed and closes the screen.
  void ClaimReward(int32_t multipler);
  void ClaimDoubleReward() { ClaimReward(2); }

  TypeReward OfferedType() const { return _typeReward; }
  int32_t OfferedReward() const { return _reward; }
  int32_t OfferedStage() const { return _stage; }
  int32_t OfferedStars() const { return _stars; }

  // Editor fields.
  std::vector<engine::AssetHandle<ScriptableListInt>> listPlayerLevelUpReward;
  int32_t _priceDiamond = 0;
  engine::Ref<engine::ui::Text> _txtLevel;
  engine::Ref<engine::ui::Text> _txtMoneyReward;
  engine::Ref<engine::ui::Image> _iconItemReward;
  engine::Ref<engine::ui::Button> _btnEarnReward;
  engine::Ref<engine::ui::Button> _btnRewardByGem;
  engine::Ref<engine::ui::Button> _btnRewardByAds;
  engine::Ref<engine::ui::GreyscaleEffect> btnRewardGemFX;
  engine::Ref<engine::ui::GridLayoutGroup> gridLayoutGroup;
  std::vector<engine::Ref<ItemAvailableLevelUp>> _listPrefabReward;
  engine::Ref<engine::GameObject> imgDiamond;
  engine::Ref<engine::GameObject> imgMoney;

  template <class V>
  void VisitFields(V& v) {
    UIBase::VisitFields(v);
    v("listPlayerLevelUpReward", listPlayerLevelUpReward);
    v("_priceDiamond", _priceDiamond);
    v("_txtLevel", _txtLevel);
    v("_txtMoneyReward", _txtMoneyReward);
    v("_iconItemReward", _iconItemReward);
    v("_btnEarnReward", _btnEarnReward);
    v("_btnRewardByGem", _btnRewardByGem);
    v("_btnRewardByAds", _btnRewardByAds);
    v("btnRewardGemFX", btnRewardGemFX);
    v("gridLayoutGroup", gridLayoutGroup);
    v("_listPrefabReward", _listPrefabReward);
    v("imgDiamond", imgDiamond);
    v("imgMoney", imgMoney);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  int32_t Gems() const { return _playerGem != nullptr ? _playerGem->Value() : 0; }

  TypeReward _typeReward = TypeReward::None;
  int32_t _reward = 0;
  int32_t _stage = 0;
  int32_t _stars = 0;
  sharedvars::ScriptableInt* _playerGem = nullptr;
};

}  // namespace Kestrolane
