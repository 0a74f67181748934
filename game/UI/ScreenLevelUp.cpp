/*
 * Presents one level-up offer and pays it out. LoadData() stores the offer (stage, stars, type and
 * amount), fills the labels, cells and gem button from it and then opens the screen, so it has to
 * run before a claim handler can pay the right thing. The three buttons, wired while the screen is
 * enabled, end in ClaimReward(): with 1 for the plain reward, with 2 after a gem payment or a
 * rewarded ad. ClaimReward() dispatches the payout, records the stars in that stage's claimed
 * list, releases the tutorial's camera hold and closes the screen.
 */
#include "game/UI/ScreenLevelUp.h"

#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* target = label.Get()) target->SetText(text);
}

// StarLevelSystem::CheckLevelUp() leaves the hold in place when it hands over an offer, so the
// claim has to end it here.
void ReleaseCameraHold() {
  if (Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->SetHoldCameraMove(false);
  }
}

constexpr float kLargeCell = 220.0f;
constexpr float kSmallCell = 150.0f;
constexpr int32_t kSmallCellColumns = 3;

}  // namespace

void ScreenLevelUp::Start() {
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
}

void ScreenLevelUp::OnEnable() {
  const engine::Ref<ScreenLevelUp> self(this);
  if (engine::ui::Button* button = _btnEarnReward.Get())
    button->OnClick.AddListener(engine::Action<>(self, &ScreenLevelUp::OnClickEarnReward));
  if (engine::ui::Button* button = _btnRewardByGem.Get())
    button->OnClick.AddListener(engine::Action<>(self, &ScreenLevelUp::OnClickRewardByGem));
  if (engine::ui::Button* button = _btnRewardByAds.Get())
    button->OnClick.AddListener(engine::Action<>(self, &ScreenLevelUp::OnClickRewardByAds));
}

void ScreenLevelUp::OnDisable() {
  // The actions are built anew, so each has to name the same target and method as in OnEnable(). A
  // listener left behind would run its handler twice per click once the screen is enabled again.
  const engine::Ref<ScreenLevelUp> self(this);
  if (engine::ui::Button* button = _btnEarnReward.Get())
    button->OnClick.RemoveListener(engine::Action<>(self, &ScreenLevelUp::OnClickEarnReward));
  if (engine::ui::Button* button = _btnRewardByGem.Get())
    button->OnClick.RemoveListener(engine::Action<>(self, &ScreenLevelUp::OnClickRewardByGem));
  if (engine::ui::Button* button = _btnRewardByAds.Get())
    button->OnClick.RemoveListener(engine::Action<>(self, &ScreenLevelUp::OnClickRewardByAds));
}

void ScreenLevelUp::LoadData(int32_t level, int32_t stage, int32_t star, int32_t reward,
                             TypeReward typeReward, const std::vector<ItemLevelUp>& itemLevelUps) {
  _stage = stage;
  _stars = star;
  _typeReward = typeReward;
  _reward = reward;
  if (typeReward == TypeReward::Diamond) {
    SetActive(imgDiamond, true);
    SetActive(imgMoney, false);
  } else if (typeReward == TypeReward::Money) {
    SetActive(imgMoney, true);
    SetActive(imgDiamond, false);
  }
  SetText(_txtLevel, std::to_string(level));
  SetText(_txtMoneyReward, "+" + std::to_string(reward));

  // The cells are reused between offers: with 6 cells and 4 items, cells 0 to 3 are filled and
  // cells 4 and 5 hidden, so nothing stays from an earlier offer. Items beyond the last cell are
  // not shown.
  for (size_t k = 0; k < _listPrefabReward.size(); ++k) {
    ItemAvailableLevelUp* cell = _listPrefabReward[k].Get();
    if (cell == nullptr) continue;
    const bool shown = k < itemLevelUps.size();
    cell->GetGameObject().SetActive(shown);
    if (shown) cell->SetItem(itemLevelUps[k].image, itemLevelUps[k].title);
  }
  if (engine::ui::GridLayoutGroup* grid = gridLayoutGroup.Get()) {
    // 4 items get cells of 220 with a flexible layout; 5 items get cells of 150 in 3 columns.
    if (itemLevelUps.size() < kSmallCellsFrom) {
      grid->SetCellSize({kLargeCell, kLargeCell});
      grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::Flexible);
    } else {
      grid->SetCellSize({kSmallCell, kSmallCell});
      grid->SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
      grid->SetConstraintCount(kSmallCellColumns);
    }
  }

  if (engine::ui::Button* gemButton = _btnRewardByGem.Get()) {
    // Hidden for a diamond reward, so gems are not spent to double gems.
    gemButton->GetGameObject().SetActive(typeReward != TypeReward::Diamond);
    const bool affordable = Gems() >= _priceDiamond;
    gemButton->SetInteractable(affordable);
    if (engine::ui::GreyscaleEffect* effect = btnRewardGemFX.Get()) {
      effect->SetEffectMode(affordable ? engine::ui::GreyscaleEffect::Mode::None
                                       : engine::ui::GreyscaleEffect::Mode::Grayscale);
    }
  }
  Open();
}

void ScreenLevelUp::OnClickEarnReward() {
  ClaimReward(1);
}

void ScreenLevelUp::OnClickRewardByGem() {
  // Reads the balance again, because LoadData() set the button's state just once, when the offer
  // opened. With 80 gems and a price of 50, 30 remain before the double reward is granted.
  if (_playerGem == nullptr || _playerGem->Value() < _priceDiamond) return;
  _playerGem->SetValue(_playerGem->Value() - _priceDiamond);
  ClaimReward(2);
}

void ScreenLevelUp::OnClickRewardByAds() {
  // The callback takes no argument, hence ClaimDoubleReward() with its fixed factor. It holds a
  // Ref instead of a bare pointer because the ad can end after this screen is gone.
  if (ManagerAds* ads = ManagerAds::instance())
    ads->ShowAdsReward(Velmorant::LaunchOps::Ads::ERewardedPlacement::levelUp_InGame,
                       engine::Action<>(engine::Ref<ScreenLevelUp>(this), &ScreenLevelUp::ClaimDoubleReward));
}

void ScreenLevelUp::ClaimReward(int32_t multipler) {
  const int32_t amount = multipler * _reward;
  if (_typeReward == TypeReward::Diamond) {
    vn::corelib::KEvent::Dispatch(Player::ADD_GEM, amount, true);
  } else if (_typeReward == TypeReward::Money) {
    vn::corelib::KEvent::Dispatch(Player::ADD_MONEY, amount, true);
  }
  // A stage outside the list, or an empty slot in it, gives null. The payout has gone out by then,
  // so the error is logged and the screen still closes.
  ScriptableListInt* claimed = _stage >= 0 && static_cast<size_t>(_stage) < listPlayerLevelUpReward.size()
                                   ? listPlayerLevelUpReward[static_cast<size_t>(_stage)].Get()
                                   : nullptr;
  if (claimed != nullptr) {
    // Stores the threshold's star count, not its index, since CheckLevelUp() searches the list for
    // that value.
    claimed->AddListValue(_stars);
    claimed->Save();
  } else {
    engine::Runtime::Current().GetLog().Error("ScreenLevelUp: listPlayerLevelUpReward has no list at index " +
                                              std::to_string(_stage) + " (" +
                                              std::to_string(listPlayerLevelUpReward.size()) + " entries)");
  }
  ReleaseCameraHold();
  Close();
}

}  // namespace Kestrolane
