/*
 * Switches the store display's buttons, counters, panels and loading overlay on and off, and works
 * out the offline income owed at start. Awake claims the shared instance slot, OnEnable sets
 * buttons and counters from saved preferences, and Start connects the daily-quest badge and runs
 * the offline-income check; OnDisable and OnDestroy release the subscriptions and the slot. The
 * offline check takes the player's record, finds the level row of a store, banks the other stores'
 * income and only then saves, because the calculations need the old quit stamp. An unset widget
 * reference makes its step do nothing.
 */
#include "game/UI/UIManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Bonus/BonusCountDown.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/UI/AmountView.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/UI/OfflineIncome.h"
#include "game/UI/PanelDelivery.h"
#include "game/UI/PanelOfflineReward.h"

namespace Kestrolane {

namespace {

// Kept by the current runtime rather than in a C++ global, so the registered display belongs to
// that runtime.
struct UIManagerStatics {
  engine::Ref<UIManager> instance;
};

UIManagerStatics& Statics() {
  return engine::Runtime::Current().Statics<UIManagerStatics>();
}

// Shows or hides the panel only on a real change.
void ShowPanel(UIElement* panel, bool isShow) {
  if (panel == nullptr || panel->IsShowed() == isShow) return;
  if (isShow) {
    panel->ShowElement();
  } else {
    panel->HideElement();
  }
}

void CheckShowButtonTutorial(engine::GameObject* button, std::string_view doneKey, ButtonTutorialType type) {
  if (button == nullptr || !button->ActiveInHierarchy()) return;
  // A key that was never stored reads as 0, so the hint still counts as not done. Nothing here
  // writes the key, so the event is raised again on a later call until other code stores a
  // non-zero value.
  if (engine::Runtime::Current().Preferences().GetInt(doneKey, 0) != 0) return;
  vn::corelib::KEvent::Dispatch("SHOW_BUTTON_TUTORIAL", type,
                                button->GetComponent<engine::ui::RectTransform>());
}

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

engine::KeyValueStore& Preferences() {
  return engine::Runtime::Current().Preferences();
}

void SetActiveIfSet(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* live = object.Get()) live->SetActive(active);
}

// Builds the id list for the error texts: ids 3 and 5 give "[3, 5]", and a record without stores
// gives "[]".
std::string StoreIds(const OfflineRewardData& data) {
  std::string ids;
  for (const StoreData& store : data.Stores) ids += (ids.empty() ? "" : ", ") + std::to_string(store.id);
  return "[" + ids + "]";
}

// The level row of the store with `index` in the record: its configuration entry and the entry's row
// at the record's level, or null with an error naming the list and the index.
const DataOfflineReward* OfflineRow(const OfflineRewardData& data, int32_t index) {
  engine::Log& log = engine::Runtime::Current().GetLog();
  if (index < 0 || static_cast<size_t>(index) >= data.Stores.size()) {
    log.Error("UIManager: no offline-income entry " + std::to_string(index) + " in Stores " + StoreIds(data));
    return nullptr;
  }
  const Game* game = Game::instance();
  // The position in the record serves as the configured store's id, so entry 2 is looked up as the
  // store with id 2. The order of Stores and the configured ids therefore have to agree.
  const Store* store = game != nullptr ? game->GetStoreById(index) : nullptr;
  if (store == nullptr) {
    log.Error("UIManager: no configured store with id " + std::to_string(index) + " for Stores " +
              StoreIds(data));
    return nullptr;
  }
  const int32_t levelReward = data.Stores[static_cast<size_t>(index)].levelReward;
  // levelReward is a zero-based row number: a value of 2 needs at least three rows in the store's
  // table.
  if (levelReward < 0 || static_cast<size_t>(levelReward) >= store->DataOfflineRewards.size()) {
    log.Error("UIManager: levelReward " + std::to_string(levelReward) + " of store " + std::to_string(index) +
              " is outside its DataOfflineRewards of " + std::to_string(store->DataOfflineRewards.size()));
    return nullptr;
  }
  return &store->DataOfflineRewards[static_cast<size_t>(levelReward)];
}

}  // namespace

UIManager* UIManager::Instance() {
  return Statics().instance.Get();
}

void UIManager::Awake() {
  // The first display to wake takes the slot; one that wakes while it is held leaves it alone.
  if (!Statics().instance) Statics().instance = engine::Ref<UIManager>(this);
}

void UIManager::OnEnable() {
  ChangePurchaseProcess += engine::Action<float>(this, &UIManager::OnChangePurchaseProcess);
  const engine::KeyValueStore& store = Preferences();
  // Both preferences default to 0, so the map button and the counters stay hidden until a 1 has
  // been stored. isHideBtnStoreMap overrides the stored value for this scene's map button.
  SetActiveIfSet(BtnStoreMap, store.GetInt(Constants::ShowButtonStore, 0) == 1 && !isHideBtnStoreMap);
  const bool showWallet = store.GetInt(Constants::ShowWalletView, 0) == 1;
  SetActiveIfSet(WalletView, showWallet);
  SetActiveIfSet(DiamondView, showWallet);
  SetActiveIfSet(BtnQuest, isShowBtnQuest && store.GetInt(Constants::ShowBtnQuest, 0) == 1);
  ShowBtnStatusDelivery(false);
  if (engine::GameObject* door = _animDoor.Get(); door != nullptr && !door->ActiveSelf())
    door->SetActive(true);
}

void UIManager::Start() {
  if (DailyQuestSystem* quests = DailyQuestSystem::instance()) {
    // Subscribed before the refresh on the next line, so that a count raised by the refresh
    // already reaches the badge.
    quests->OnCompletedQuestCountChanged += engine::Action<int32_t>(this, &UIManager::UpdateButtonCountText);
    quests->UpdateTaskCountText();
  }
  CheckHaveRewardOffline();
}

void UIManager::OnDisable() {
  ChangePurchaseProcess -= engine::Action<float>(this, &UIManager::OnChangePurchaseProcess);
  if (DailyQuestSystem* quests = DailyQuestSystem::instance())
    quests->OnCompletedQuestCountChanged -= engine::Action<int32_t>(this, &UIManager::UpdateButtonCountText);
}

void UIManager::OnDestroy() {
  // Only the holder clears the slot, so destroying a second display does not unregister the first.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void UIManager::ShowUICompleted() {
  SetActiveIfSet(panelCompleted, true);
}

void UIManager::ShowUIWalletView() {
  SetActiveIfSet(WalletView, true);
  SetActiveIfSet(DiamondView, true);
}

void UIManager::ShowUICountDownBonus(float time) {
  PanelCountDownBonus* countDown = panelCountDownBonus.Get();
  if (countDown == nullptr) return;
  countDown->GetGameObject().SetActive(true);
  countDown->SetTime(time);
}

void UIManager::ShowUICountDownStaffCleaner(float time) {
  CountDownStaffCleaner* countDown = countDownStaffCleaner.Get();
  if (countDown == nullptr) return;
  countDown->GetGameObject().SetActive(true);
  countDown->ShowStaffCleaner(time);
}

void UIManager::CheatMoney() {
  if (!Velmorant::BuildTools::BuildSetting::IS_DEV()) return;
  vn::corelib::KEvent::Dispatch("ADD_MONEY", 1000, false);
}

void UIManager::CheatGem() {
  if (!Velmorant::BuildTools::BuildSetting::IS_DEV()) return;
  vn::corelib::KEvent::Dispatch("ADD_GEM", 10, false);
}

void UIManager::ShowUIQuest() {
  if (DailyQuestSystem* quests = DailyQuestSystem::instance()) quests->ShowPanel();
}

void UIManager::UpdateButtonCountText(int32_t completedQuestCount) {
  SetActiveIfSet(frameCountQuestComplete, completedQuestCount > 0);
}

void UIManager::ShowBtnStatusDelivery(bool isShow) {
  SetActiveIfSet(btnStatusDelivery, isShow);
}

void UIManager::DisplayTimeDelivery(float timeInSeconds) {
  if (engine::ui::Text* text = txtStatusDelivery.Get()) text->SetText(FormatTimeDelivery(timeInSeconds));
}

void UIManager::OnClickBtnStatusDelivery() {
  if (PanelDelivery* panel = panelDelivery.Get()) panel->Open();
}

void UIManager::CheckHaveRewardOffline() {
  PlayerRewardOffline* offline = PlayerRewardOffline::instance();
  if (offline == nullptr) return;
  OfflineRewardData& data = offline->offlineRewardData;
  // Without a stored scene the index is 0, the first entry of the record.
  const int32_t current = Preferences().GetInt(Constants::SceneBeforeExitGame, 0);
  int32_t own = 0;
  if (current >= 0 && static_cast<size_t>(current) < data.Stores.size()) {
    own = GetRewardOffline(data, current);
  } else {
    GetLog().Error("UIManager: no offline-income entry " + std::to_string(current) + " in Stores " +
                   StoreIds(data));
  }
  // The stamp is renewed below, so the other stores bank what they earned since the old one first.
  if (own >= 1) BankOtherStores(data, current);
  // Summed after the banking, so the frame includes income added just now. The sum is 64-bit
  // because several int32 rewards can exceed INT32_MAX: two of 1500000000 make 3000000000, which
  // is then shown as 2147483647 instead of wrapping to a negative number.
  int64_t others = 0;
  for (size_t i = 0; i < data.Stores.size(); ++i) {
    if (static_cast<int32_t>(i) != current) others += data.Stores[i].reward;
  }
  const int32_t shown = static_cast<int32_t>(std::min<int64_t>(others, INT32_MAX));
  if (shown >= 1) {
    SetActiveIfSet(frameOfflineReward, true);
    if (engine::ui::Text* text = txtOfflineReward.Get()) text->SetText(FormatMoney(shown));
  } else {
    SetActiveIfSet(frameOfflineReward, false);
  }
  // With no income for this store nothing was banked and the record is not saved here, so the old
  // stamp stays and the time since then still counts at the next check.
  if (own < 1) return;
  if (PanelOfflineReward* panel = panelOfflineReward.Get()) panel->ShowPanel(own);
  offline->SaveData();
}

// `level` is used as the store's index in the record; the level row itself is chosen by that
// store's levelReward inside OfflineRow.
int32_t UIManager::GetRewardOffline(const OfflineRewardData& data, int32_t level) {
  const DataOfflineReward* row = OfflineRow(data, level);
  if (row == nullptr) return 0;
  return OfflineIncome(data.LastTimeQuit, engine::Runtime::Current().Clock().Now(),
                       data.RewardIncrementInterval, *row);
}

void UIManager::BankOtherStores(OfflineRewardData& data, int32_t current) {
  // Read once, so the stores are all paid for the same span of time.
  const engine::DateTime now = engine::Runtime::Current().Clock().Now();
  for (size_t i = 0; i < data.Stores.size(); ++i) {
    StoreData& store = data.Stores[i];
    if (static_cast<int32_t>(i) == current || !store.isUnlock) continue;
    const DataOfflineReward* row = OfflineRow(data, static_cast<int32_t>(i));
    if (row == nullptr) continue;
    const int32_t income = OfflineIncome(data.LastTimeQuit, now, data.RewardIncrementInterval, *row);
    if (income <= 0) continue;
    // Added in 64 bits and then capped, so the sum cannot overflow before the cap applies: a
    // reward of 900 with an income of 300 and a MaxReward of 1000 becomes 1000. This changes the
    // record in memory only; the caller saves it.
    store.reward =
        static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(store.reward) + income, row->MaxReward));
  }
}

void UIManager::OnChangePurchaseProcess(float /*time*/) {
  if (Game* game = Game::instance()) game->CheckProgressing.Raise();
}

void UIManager::ShowUIStaff(bool isShow) {
  ShowPanel(_panelStaff.Get(), isShow);
}

void UIManager::ShowUIUpgrade(bool isShow) {
  ShowPanel(_panelUpgrade.Get(), isShow);
}

void UIManager::CheckShowTutorialDailyQuest() {
  CheckShowButtonTutorial(BtnQuest.Get(), Constants::ShowTutorialDailyQuest, ButtonTutorialType::DailyQuest);
}

void UIManager::CheckShowTutorialMap() {
  CheckShowButtonTutorial(BtnStoreMap.Get(), Constants::ShowTutorialMap, ButtonTutorialType::WorldMap);
}

// A missing game or tutorial skips only the joystick step; the overlay is switched either way.
// Pair this with HideSystemLoading, which gives the joystick back.
void UIManager::ShowSystemLoading() {
  if (Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->SetActiveJoystick(false);
  }
  SetActiveIfSet(screenSystemLoading, true);
}

void UIManager::HideSystemLoading() {
  if (Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->SetActiveJoystick(true);
  }
  SetActiveIfSet(screenSystemLoading, false);
}

std::string UIManager::FormatMoney(int32_t value) {
  return AmountView::FormatMoney(value);
}

std::string UIManager::FormatTimeDelivery(float timeInSeconds) {
  // Written as a negated comparison because not-a-number fails every ordering test and so lands
  // here too; infinity needs the separate check. The casts below would be undefined for either.
  if (!(timeInSeconds > 0.0f) || !std::isfinite(timeInSeconds)) timeInSeconds = 0.0f;
  const int32_t minutes = static_cast<int32_t>(std::floor(timeInSeconds / 60.0f));
  // Both parts round down, so 125.9 seconds gives 2 minutes and 5 seconds, shown as "2m:05s".
  const int32_t seconds = static_cast<int32_t>(std::floor(std::fmod(timeInSeconds, 60.0f)));
  return engine::Format("{0}m:{1:00}s", minutes, seconds);
}

}  // namespace Kestrolane
