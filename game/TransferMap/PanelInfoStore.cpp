/*
 * Shows one open store at a time and sells its level-ups. ShowInfo binds the block, copies its
 * price into _moneyLevelUp and fills the labels; CurrentState then combines that price with the
 * map's balances for both the button look and the money and gem press checks, so the two follow
 * one rule. A paid press takes the currency, then OnUpgrade raises the level and calls ShowInfo
 * again for the next price. Hiding changes the canvas group, not the object's activity, so the
 * button listeners stay hooked.
 */
#include "game/TransferMap/PanelInfoStore.h"

#include <string>

#include "engine/core/Runtime.h"
#include "framework/LaunchOps/Ads/AdsEnums.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/TransferMap/PanelVisibility.h"
#include "game/WorldMap/StoreBlock.h"

namespace Kestrolane {

StoreBlock* PanelInfoStore::Store() const {
  return _store.Get();
}

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* target = label.Get()) target->SetText(text);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& button, bool interactable) {
  if (engine::ui::Button* target = button.Get()) target->SetInteractable(interactable);
}

}  // namespace

// Starts from all false, so the last level returns with both routes off. For example, price 100
// with money 100 shows a disabled money button and 101 enables it; price 0 with 4 gems enables the
// gem button.
PanelInfoStore::LevelUpButtons PanelInfoStore::LevelUpState(int32_t price, int32_t money, int32_t gems,
                                                            int32_t level, int32_t lastLevel) {
  LevelUpButtons state;
  // At the table's last level there is nothing left to buy.
  if (level >= lastLevel) return state;
  if (price != 0) {
    state.moneyShown = true;
    state.moneyEnabled = money > price;
  } else {
    state.gemShown = true;
    state.gemEnabled = gems > amountDiamond;
  }
  return state;
}

void PanelInfoStore::OnEnable() {
  HookButtons(true);
}

void PanelInfoStore::Start() {
  Hide();
}

void PanelInfoStore::OnDisable() {
  HookButtons(false);
}

void PanelInfoStore::HookButtons(bool hook) {
  // The action is rebuilt on each call, so removal relies on the same object and handler giving an
  // action equal to the added one.
  const engine::Ref<PanelInfoStore> self(this);
  const auto apply = [&](const engine::Ref<engine::ui::Button>& button, void (PanelInfoStore::*handler)()) {
    engine::ui::Button* target = button.Get();
    if (target == nullptr) return;
    const engine::Action<> action(self, handler);
    hook ? target->OnClick.AddListener(action) : target->OnClick.RemoveListener(action);
  };
  apply(btnLevelUpMoney, &PanelInfoStore::OnClickLevelUpMoney);
  apply(btnLevelUpGem, &PanelInfoStore::OnClickLevelUpGem);
  apply(btnLevelUpAds, &PanelInfoStore::OnClickLevelUpAds);
  apply(_btnEnter, &PanelInfoStore::OnClickEnter);
}

bool PanelInfoStore::IsShown() const {
  const engine::ui::CanvasGroup* group = _canvasGroup.Get();
  return group != nullptr && group->Alpha() > 0.0f;
}

void PanelInfoStore::Hide() {
  SetPanelVisible(_canvasGroup, false);
}

void PanelInfoStore::ShowInfo(StoreBlock& block) {
  SetPanelVisible(_canvasGroup, true);
  _store = engine::Ref<StoreBlock>(&block);
  const int32_t level = block.Level();
  // The price is kept so that the label, the press check and the payment use the same number until
  // the next ShowInfo.
  _moneyLevelUp = block.MoneyLevelUp();
  // Levels count from 0 but read from 1: level 0 shows as "LV.1".
  SetText(_txtNameStore, "LV." + std::to_string(level + 1) + " " + block.nameStore);
  SetText(_txtReward, std::to_string(block.GetReward()));
  SetText(_txtRewardMax, std::to_string(block.Rewardmax()));
  SetText(_txtMoneyLevelUp, std::to_string(_moneyLevelUp));
  if (engine::ui::Image* icon = _iconStore.Get()) icon->SetSprite(block.iconStore);

  const LevelUpButtons state = CurrentState();
  SetActive(btnUseMoney, state.moneyShown);
  SetActive(btnUseGem, state.gemShown);
  SetInteractable(btnLevelUpMoney, state.moneyEnabled);
  SetInteractable(btnLevelUpGem, state.gemEnabled);
}

PanelInfoStore::LevelUpButtons PanelInfoStore::CurrentState() const {
  const StoreBlock* block = _store.Get();
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  // Without a block or a map all flags stay false, so a money or gem press does nothing.
  if (block == nullptr || map == nullptr) return {};
  return LevelUpState(_moneyLevelUp, map->PlayerGold(), map->PlayerGem(), block->Level(),
                      block->LengthArr() - 1);
}

// A press counts only on a route the panel shows enabled, so a stray one neither overdraws nor
// levels a store up for free.
void PanelInfoStore::OnClickLevelUpMoney() {
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  if (map == nullptr || !CurrentState().moneyEnabled) return;
  // Paid before OnUpgrade, which replaces _moneyLevelUp with the next price and reads the balance
  // again for the buttons.
  map->AddCurrencyPlayer(0, -_moneyLevelUp);
  OnUpgrade();
}

void PanelInfoStore::OnClickLevelUpGem() {
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  if (map == nullptr || !CurrentState().gemEnabled) return;
  map->AddCurrencyPlayer(1, -amountDiamond);
  OnUpgrade();
}

void PanelInfoStore::OnClickLevelUpAds() {
  // This route takes no currency; OnUpgrade goes along as the callback that raises the level.
  if (ManagerAds* ads = ManagerAds::instance())
    ads->ShowAdsReward(Velmorant::LaunchOps::Ads::ERewardedPlacement::LevelUp_transfermap,
                       engine::Action<>(engine::Ref<PanelInfoStore>(this), &PanelInfoStore::OnUpgrade));
}

void PanelInfoStore::OnClickEnter() {
  StoreBlock* block = _store.Get();
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  if (block != nullptr && map != nullptr) map->LoadStoreScene(block->idStore);
}

void PanelInfoStore::OnUpgrade() {
  StoreBlock* block = _store.Get();
  if (block == nullptr) return;
  block->InsceaseLevel();
  ShowInfo(*block);
  if (PlayerRewardOffline* holder = PlayerRewardOffline::instance()) holder->SaveData();
}

}  // namespace Kestrolane
