#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Systems/Initializable.h"
#include "game/kit/Systems/ResourcesSystem.h"
#include "game/kit/UI/ButtonBuy.h"
#include "game/kit/UI/ProgressBarWithItems.h"
#include "packages/sharedvars/ScriptableInt.h"

namespace Kestrolane {

class LockUIFirst;
class UpgradesPanel;

// One row of an upgrade panel: a level from 0 to a maximum kept in the save record, a money (or gem)
// price that grows per level, a gem price and an ad button. Listeners turn the level into effects
// through OnUpgradeItem.
class UpgradableItem : public Initializable {
 public:
  enum class IncreaseType : int32_t { Multiply = 0, Add = 1 };
  friend constexpr std::array<IncreaseType, 2> EnumValues(IncreaseType) {
    return {IncreaseType::Multiply, IncreaseType::Add};
  }
  enum class TypeUpgrade : int32_t { HR_upgrade = 0, Upgrade_character = 1 };
  friend constexpr std::array<TypeUpgrade, 2> EnumValues(TypeUpgrade) {
    return {TypeUpgrade::HR_upgrade, TypeUpgrade::Upgrade_character};
  }
  using PurchaseType = ManagerCustomEvent::PurchaseType;
  using PurchaseCurrenyType = ManagerCustomEvent::PurchaseCurrenyType;
  using UpgradeType = ManagerCustomEvent::UpgradeType;

  // The values an upgrade reports to analytics.
  struct UpgradeReport {
    std::string id;  // purchase id of a hire row, "" otherwise
    PurchaseCurrenyType currency = PurchaseCurrenyType::Money;
    int32_t price = 0;        // the price in that currency, 0 for an ad
    int32_t cash = 0;         // the money counter after payment
    std::string rank;         // "level/count" of a speed or capacity row, "" otherwise
    int32_t upgradeType = 0;  // 1 for capacity, 2 for speed
    int32_t userLevel = 0;    // the store's star level, for a speed or capacity row
  };

  // Loads the row's level from the save record, adding its record when it has none.
  void Initialize() override;
  void LoadState();
  // The price of the next upgrade with the buy button.
  void CalculatePrice();
  // Redraws the level bar and the buttons for the level and the counters.
  void UpdateState();

  // Button handlers.
  void TryToUpgradeItem();
  void TryToUpgradeItemByDiamond();
  void OnClickTryGetReward();
  // Applies one upgrade (also the reward of a watched ad); nothing at the maximum level.
  void OnUpgrade();

  int32_t UpgradeLevel() const { return _upgradeLevel; }
  void SetUpgradeLevel(int32_t level) { _upgradeLevel = level; }
  int32_t CurrentPrice() const { return _currentPrice; }
  int32_t PriceDiamond() const { return _priceDiamond; }
  PurchaseCurrenyType CurrentCurrency() const { return purchaseCurrenyType; }

  // The report of an upgrade to `newLevel`, as the `count`th upgrade of its kind in this currency
  // in this store.
  UpgradeReport Report(int32_t newLevel, int32_t count) const;
  // The report of the last upgrade of a reporting row, if any.
  const std::optional<UpgradeReport>& LastReport() const { return _lastReport; }
  // "Stage_{store}_{purchase type}_{currency}": the per-store count of upgrades of this kind.
  std::string StageCounterKey() const;

  // Raised after every upgrade with the new level.
  engine::Event<int32_t> OnUpgradeItem;

  // Editor fields.
  engine::Ref<ButtonBuy> _buttonDiamond;
  engine::Ref<ButtonBuy> _buttonAds;
  engine::Ref<ButtonBuy> _buttonBuy;
  bool _usePriceText = false;
  std::string _buttonTextAfterMaxUpgrade;
  bool _useProgressBar = false;
  engine::Ref<ProgressBarWithItems> _progressBar;
  int32_t _id = 0;
  int32_t _maxUpgradeLevel = 0;
  int32_t _price = 0;
  ResourcesSystem::ResourceType _paymentResource = ResourcesSystem::ResourceType::Banknotes;
  bool _increasePriceAfterUpgrade = false;
  IncreaseType _increaseType = IncreaseType::Multiply;
  float _increaseValue = 0.0f;
  int32_t _priceDiamond = 0;
  engine::Ref<UpgradesPanel> _upgradePanel;
  engine::ui::Sprite _spriteBtnMax;
  bool isOpenFirst = false;
  bool isEnableDefault = false;
  TypeUpgrade _typeUpgrade = TypeUpgrade::HR_upgrade;
  PurchaseType _purchaseType = PurchaseType::Shelf;
  UpgradeType _upgradeType = UpgradeType::Capacity;
  engine::Ref<LockUIFirst> lockUIFirst;

  template <class V>
  void VisitFields(V& v) {
    v("_buttonDiamond", _buttonDiamond);
    v("_buttonAds", _buttonAds);
    v("_buttonBuy", _buttonBuy);
    v("_usePriceText", _usePriceText);
    v("_buttonTextAfterMaxUpgrade", _buttonTextAfterMaxUpgrade);
    v("_useProgressBar", _useProgressBar);
    v("_progressBar", _progressBar);
    v("_id", _id);
    v("_maxUpgradeLevel", _maxUpgradeLevel);
    v("_price", _price);
    v("_paymentResource", _paymentResource);
    v("_increasePriceAfterUpgrade", _increasePriceAfterUpgrade);
    v("_increaseType", _increaseType);
    v("_increaseValue", _increaseValue);
    v("_priceDiamond", _priceDiamond);
    v("_upgradePanel", _upgradePanel);
    v("_spriteBtnMax", _spriteBtnMax);
    v("isOpenFirst", isOpenFirst);
    v("isEnableDefault", isEnableDefault);
    v("_typeUpgrade", _typeUpgrade);
    v("_purchaseType", _purchaseType);
    v("_upgradeType", _upgradeType);
    v("lockUIFirst", lockUIFirst);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool AtMaxLevel() const { return _upgradeLevel == _maxUpgradeLevel; }
  // The counter the buy button pays from.
  sharedvars::ScriptableInt* PaymentCounter() const;
  static int32_t Counter(sharedvars::ScriptableInt* counter) {
    return counter != nullptr ? counter->Value() : 0;
  }
  static std::string StoreIndexText();
  // The first gem hire starts the game's interstitial loop at once, unless it already runs.
  static void StartInterstitialLoop();
  void SendReport(const UpgradeReport& report) const;

  int32_t _upgradeLevel = 0;
  int32_t _currentPrice = 0;
  PurchaseCurrenyType purchaseCurrenyType = PurchaseCurrenyType::Money;
  sharedvars::ScriptableInt* _playerGem = nullptr;
  sharedvars::ScriptableInt* _playerGold = nullptr;
  std::optional<UpgradeReport> _lastReport;
};

}  // namespace Kestrolane
