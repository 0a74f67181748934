/*
 * Runs one upgrade row: it loads the row's level from the save record, prices the next level,
 * draws the buttons and handles the three ways to pay. The buy and gem handlers set the currency
 * and take payment themselves, while an ad passes OnUpgrade on as its reward. All three end in
 * OnUpgrade, which checks no payment. It stores the level, tells listeners, reports to analytics
 * and only then reprices. The row's record must exist by then, so LoadState has to run before the
 * first upgrade.
 */
#include "game/kit/Components/UpgradableItem.h"

#include <cmath>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "game/Analytis/ManagerAds.h"
#include "game/Manual/LockUIFirst.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/StarLevelSystem.h"
#include "game/kit/UI/UpgradesPanel.h"

namespace Kestrolane {
namespace {

engine::KeyValueStore& Preferences() {
  return engine::Runtime::Current().Preferences();
}

// Truncation toward zero that saturates at the int32 range, so a long price ramp stays defined.
int32_t TruncateToInt(float value) {
  // Floor for positive values and ceiling for negative ones both round toward zero: 337.5 gives
  // 337 and -2.5 gives -2.
  return value >= 0.0f ? engine::Mathf::FloorToInt(value) : engine::Mathf::CeilToInt(value);
}

template <class E>
std::string_view MemberName(E value) {
  // Linear search of the enum's name table; a value that is not listed yields an empty view, which
  // leaves an empty segment in StageCounterKey.
  for (const auto& [name, member] : Velmorant::Util::EnumNames<E>::kMembers) {
    if (member == value) return name;
  }
  return {};
}

// Accepts null, so a row may leave out a button and UpdateState needs no check at each call.
void SetActive(ButtonBuy* button, bool interactable) {
  if (button != nullptr) button->SetEnableButton(interactable);
}

// Switches the inner UI button component, a separate setting from the SetEnableButton state that
// SetActive changes.
void EnableButtonComponent(ButtonBuy* button, bool enabled) {
  if (button == nullptr) return;
  if (engine::ui::Button* component = button->Button()) component->SetEnabled(enabled);
}

}  // namespace

void UpgradableItem::Awake() {
  // Start's UpdateState compares prices with these counters, so they are looked up beforehand.
  // Either may be null; Counter then reads it as 0.
  _playerGem = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerGem");
  _playerGold = GlobalSO::GetSO<sharedvars::ScriptableInt>("SO_PlayerMoney");
}

void UpgradableItem::Start() {
  // Bound through a handle: a button that outlives the row ignores its presses.
  const engine::Ref<UpgradableItem> self(this);
  if (ButtonBuy* gem = _buttonDiamond.Get(); gem != nullptr && gem->Button() != nullptr) {
    gem->Button()->OnClick.AddListener({self, &UpgradableItem::TryToUpgradeItemByDiamond});
  }
  if (ButtonBuy* ad = _buttonAds.Get(); ad != nullptr && ad->Button() != nullptr) {
    ad->Button()->OnClick.AddListener({self, &UpgradableItem::OnClickTryGetReward});
  }
  if (ButtonBuy* buy = _buttonBuy.Get(); buy != nullptr && buy->Button() != nullptr) {
    buy->Button()->OnClick.AddListener({self, &UpgradableItem::TryToUpgradeItem});
  }
  // The price comes first because UpdateState prints and compares _currentPrice, which is still 0
  // on a new row.
  CalculatePrice();
  UpdateState();
  purchaseCurrenyType = PurchaseCurrenyType::Money;
}

void UpgradableItem::Initialize() {
  LoadState();
}

void UpgradableItem::LoadState() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) return;
  std::vector<UpgradableItemData>& records = save->Data.UpgradableItemsData;
  // The first record with this id wins. OnUpgrade searches in the same order, so both use the same
  // record even if an id occurs twice.
  for (const UpgradableItemData& record : records) {
    if (record.Id == _id) {
      _upgradeLevel = record.UpgradeLevel;
      return;
    }
  }
  // A row seen for the first time gets a record at its current level, because OnUpgrade refuses to
  // work without one.
  records.push_back({_id, _upgradeLevel});
  save->SaveData();
}

// Rebuilds the price from _price on each call rather than from the last result, so repeated calls
// give the same value. At level 0, or with growth switched off, it stays at _price.
void UpgradableItem::CalculatePrice() {
  _currentPrice = _price;
  if (!_increasePriceAfterUpgrade || _upgradeLevel < 1) return;
  int32_t price = _price;
  for (int32_t i = 0; i < _upgradeLevel; ++i) {
    const float next = _increaseType == IncreaseType::Multiply ? _increaseValue * static_cast<float>(price)
                                                               : _increaseValue + static_cast<float>(price);
    // Each step is truncated before the next one uses it. With _price 100, Multiply and 1.5, the
    // levels 1, 2 and 3 cost 150, 225 and 337 (from 337.5).
    price = TruncateToInt(next);
  }
  _currentPrice = price;
}

void UpgradableItem::UpdateState() {
  ButtonBuy* gem = _buttonDiamond.Get();
  ButtonBuy* ad = _buttonAds.Get();
  ButtonBuy* buy = _buttonBuy.Get();
  if (ProgressBarWithItems* bar = _progressBar.Get()) bar->SetProgress(_upgradeLevel);
  // From level 3 on the gem price is 5, whatever the editor field held. The field itself is
  // overwritten, so the gem handler charges the same price the button shows.
  if (_upgradeLevel > 2) _priceDiamond = 5;
  if (gem != nullptr) gem->SetText(std::to_string(_priceDiamond));

  // At the maximum there is no next price, so the buy button shows its closing text and this
  // branch returns before prices are compared.
  if (AtMaxLevel()) {
    SetActive(gem, false);
    SetActive(ad, false);
    if (buy != nullptr) {
      buy->HideIcon();
      buy->SetText(_buttonTextAfterMaxUpgrade);
      buy->SetImageMax();
    }
    EnableButtonComponent(buy, false);
    return;
  }

  if (buy != nullptr) buy->SetText(std::to_string(_currentPrice));
  // Until the first hire is recorded, balances are not looked at: only the gem button of an
  // isOpenFirst row is made interactable.
  if (Preferences().GetInt(Constants::BuyEmployFirst, 0) != 1) {
    SetActive(gem, isOpenFirst);
    SetActive(ad, false);
    SetActive(buy, false);
    EnableButtonComponent(buy, true);
    return;
  }

  const bool affordableGem = Counter(_playerGem) >= _priceDiamond;
  const bool affordableBuy = Counter(PaymentCounter()) >= _currentPrice;
  // A row is open by default, by being the one that opens first, or once OnUpgrade on an
  // isOpenFirst row has set this store's flag. The key must be built the same way in both places.
  const bool opened =
      isEnableDefault ||
      Preferences().GetInt(std::string(Constants::OpenUIStaffFirstTime) + StoreIndexText(), 0) != 0 ||
      isOpenFirst;
  SetActive(gem, opened && affordableGem);
  SetActive(buy, opened && affordableBuy);
  EnableButtonComponent(buy, true);
  SetActive(ad, true);
}

void UpgradableItem::TryToUpgradeItem() {
  if (AtMaxLevel()) return;
  purchaseCurrenyType = PurchaseCurrenyType::Money;
  engine::KeyValueStore& preferences = Preferences();
  if (!preferences.HasKey(Constants::BuyEmployFirst)) {
    // The first hire of the game is free.
    preferences.SetInt(Constants::BuyEmployFirst, 1);
    OnUpgrade();
    if (Game* game = Game::instance()) {
      if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->HideArrow();
    }
    return;
  }
  // A key that exists but holds 0 also counts as no hire yet, so this upgrade is free too, without
  // touching the tutorial arrow.
  if (preferences.GetInt(Constants::BuyEmployFirst, 0) == 0) {
    preferences.SetInt(Constants::BuyEmployFirst, 1);
    OnUpgrade();
    return;
  }
  sharedvars::ScriptableInt* counter = PaymentCounter();
  if (counter == nullptr || counter->Value() < _currentPrice) return;
  // Payment precedes OnUpgrade so that the report's cash is the balance after it: 300 money at a
  // price of 225 leaves 75.
  counter->SetValue(counter->Value() - _currentPrice);
  OnUpgrade();
}

void UpgradableItem::TryToUpgradeItemByDiamond() {
  if (AtMaxLevel()) return;
  engine::KeyValueStore& preferences = Preferences();
  if (preferences.GetInt(Constants::BuyEmployFirst, 0) == 0) {
    preferences.SetInt(Constants::BuyEmployFirst, 1);
    if (LockUIFirst* lock = lockUIFirst.Get()) lock->HideUILock();
    StartInterstitialLoop();
  }
  // Set before OnUpgrade, which reads the currency for both the report and the stage counter's
  // key.
  purchaseCurrenyType = PurchaseCurrenyType::Gem;
  if (_playerGem == nullptr || _playerGem->Value() < _priceDiamond) return;
  _playerGem->SetValue(_playerGem->Value() - _priceDiamond);
  OnUpgrade();
}

void UpgradableItem::OnClickTryGetReward() {
  purchaseCurrenyType = PurchaseCurrenyType::RV;
  ManagerAds* ads = ManagerAds::instance();
  if (ads == nullptr) return;
  using Velmorant::LaunchOps::Ads::ERewardedPlacement;
  const ERewardedPlacement placement = _typeUpgrade == TypeUpgrade::HR_upgrade
                                           ? ERewardedPlacement::HR_upgrade
                                           : ERewardedPlacement::Upgrade_character;
  // OnUpgrade itself is the reward callback, so the level rises only when the ads manager invokes
  // it, and no counter is charged.
  ads->ShowAdsReward(placement,
                     engine::Action<>(engine::Ref<UpgradableItem>(this), &UpgradableItem::OnUpgrade));
}

void UpgradableItem::StartInterstitialLoop() {
  ManagerAds* ads = ManagerAds::instance();
  if (ads == nullptr || ads->AlreadyAdsInter) return;
  if (SaveSystem* save = SaveSystem::Instance()) save->Data.TurnOnAdsInter = true;
  // Later calls return early on this flag, so the interstitial and its tracking event are started
  // from here once while it stays set.
  ads->AlreadyAdsInter = true;
  ads->ShowInterstitial();
  if (ManagerCustomEvent* events = ManagerCustomEvent::instance())
    events->SentTrackAdEvent(ManagerCustomEvent::TypeFormat::Interstitial, "play_is");
}

// Picks the analytics event by purchase type. Other types send nothing, matching OnUpgrade, which
// builds no report for them.
void UpgradableItem::SendReport(const UpgradeReport& report) const {
  ManagerCustomEvent* events = ManagerCustomEvent::instance();
  if (events == nullptr) return;
  switch (_purchaseType) {
    case PurchaseType::Staff:
      events->SentEventPurchase(PurchaseType::Staff, report.id, report.currency, report.price, report.cash);
      break;
    case PurchaseType::Character_Upgrade:
      events->SentEventCharacter_Upgrade(static_cast<UpgradeType>(report.upgradeType), report.rank,
                                         report.currency, report.price, report.cash, report.userLevel);
      break;
    case PurchaseType::Staff_Upgrade:
      events->SentEventStaff_Upgrade(static_cast<UpgradeType>(report.upgradeType), report.rank,
                                     report.currency, report.price, report.cash, report.userLevel);
      break;
    default:
      break;
  }
}

void UpgradableItem::OnUpgrade() {
  // A late ad reward at the maximum must not push the level past the panel's lists.
  if (AtMaxLevel()) return;
  engine::KeyValueStore& preferences = Preferences();
  if (isOpenFirst) preferences.SetInt(std::string(Constants::OpenUIStaffFirstTime) + StoreIndexText(), 1);

  SaveSystem* save = SaveSystem::Instance();
  UpgradableItemData* record = nullptr;
  if (save != nullptr) {
    for (UpgradableItemData& candidate : save->Data.UpgradableItemsData) {
      if (candidate.Id == _id) {
        record = &candidate;
        break;
      }
    }
  }
  // This also covers a missing save system, since record is set only when save is not null; the
  // code below can therefore use both.
  if (record == nullptr) {
    engine::Runtime::Current().GetLog().Error("UpgradableItem: no saved record for row " +
                                              std::to_string(_id) + "; the upgrade is not applied");
    return;
  }
  record->UpgradeLevel = _upgradeLevel + 1;
  save->SaveData();
  _upgradeLevel = record->UpgradeLevel;
  // Listeners run before the price is recalculated, so CurrentPrice still returns the old level's
  // price inside them.
  OnUpgradeItem.Raise(_upgradeLevel);

  // Cleared first so that a row of a type that does not report leaves LastReport empty.
  _lastReport.reset();
  switch (_purchaseType) {
    case PurchaseType::Staff:
      _lastReport = Report(_upgradeLevel, 0);
      break;
    case PurchaseType::Character_Upgrade:
    case PurchaseType::Staff_Upgrade: {
      // The key contains the currency, so money, gem and ad upgrades are counted separately in
      // each store.
      const std::string key = StageCounterKey();
      const int32_t count = preferences.GetInt(key, 0) + 1;
      preferences.SetInt(key, count);
      _lastReport = Report(_upgradeLevel, count);
      break;
    }
    default:
      break;
  }
  if (_lastReport) SendReport(*_lastReport);

  // Must follow the report, which reads _currentPrice as the price of the upgrade just made.
  CalculatePrice();
  // The whole panel is refreshed because a payment also changes what the other rows can afford.
  if (UpgradesPanel* panel = _upgradePanel.Get()) panel->UpdateStateAllItem();
}

// Only gathers values from the current state. A hire to level 3 in store 2 gets the id
// "Stage_2_HireStaff_3"; another row reaching level 4 on its third counted upgrade gets the rank
// "4/3".
UpgradableItem::UpgradeReport UpgradableItem::Report(int32_t newLevel, int32_t count) const {
  UpgradeReport report;
  report.currency = purchaseCurrenyType;
  switch (purchaseCurrenyType) {
    case PurchaseCurrenyType::Money:
      report.price = _currentPrice;
      break;
    case PurchaseCurrenyType::Gem:
      report.price = _priceDiamond;
      break;
    case PurchaseCurrenyType::RV:
      report.price = 0;
      break;
  }
  report.cash = Counter(_playerGold);
  if (_purchaseType == PurchaseType::Staff) {
    report.id = "Stage_" + StoreIndexText() + "_HireStaff_" + std::to_string(newLevel);
  } else {
    report.rank = std::to_string(newLevel) + "/" + std::to_string(count);
    report.upgradeType = _upgradeType == UpgradeType::Capacity ? 1 : 2;
    if (const StarLevelSystem* stars = StarLevelSystem::instance()) report.userLevel = stars->currentLevel;
  }
  return report;
}

std::string UpgradableItem::StageCounterKey() const {
  return "Stage_" + StoreIndexText() + "_" + std::string(MemberName(_purchaseType)) + "_" +
         std::string(MemberName(purchaseCurrenyType));
}

sharedvars::ScriptableInt* UpgradableItem::PaymentCounter() const {
  // Every resource type other than Diamond is paid from the money counter.
  return _paymentResource == ResourcesSystem::ResourceType::Diamond ? _playerGem : _playerGold;
}

std::string UpgradableItem::StoreIndexText() {
  const SaveSystem* save = SaveSystem::Instance();
  return std::to_string(save != nullptr ? save->LevelGame : 0);
}

}  // namespace Kestrolane
