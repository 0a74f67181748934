/*
 * Exercises upgrade rows together with their panel, buttons, save record, counters and reports,
 * and also the level bar that shows images up to a value. MakeRow wires a row into the shared
 * panel, and tests then set the money and gem counters, refresh the panel and press buttons. The
 * refresh matters: buttons keep their earlier state until the panel updates its rows. Flags in the
 * store, such as "BuyEmployFirst", decide whether a purchase is free and which buttons react.
 * Results are read from the counters, from the stored JSON and from each row's last report.
 */
#include "game/kit/Components/UpgradableItem.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Manual/LockUIFirst.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/StarLevelSystem.h"
#include "game/kit/UI/ButtonBuy.h"
#include "game/kit/UI/ProgressBarWithItems.h"
#include "game/kit/UI/UpgradesPanel.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using Currency = ManagerCustomEvent::PurchaseCurrenyType;
using Purchase = ManagerCustomEvent::PurchaseType;

// The options of one row made in code.
struct RowSetup {
  // Tests name only the options they change. Designated initialisers have to follow the
  // declaration order, so moving a field here breaks calls that name it along with others.
  int32_t id = 1;
  int32_t maxLevel = 5;
  int32_t price = 100;
  int32_t priceDiamond = 2;
  bool isOpenFirst = false;
  bool isEnableDefault = false;
  ResourcesSystem::ResourceType payment = ResourcesSystem::ResourceType::Banknotes;
  Purchase purchase = Purchase::Staff_Upgrade;
};

// A store's upgrade panel made in code over a save record of store `kStore`, with the player's
// counters and a tutorial arrow.
class UpgradeRowsTest : public testing::PlayerFigureTest {
 protected:
  // This number is also part of strings the tests read, such as "OpenUIStaffFirstTime2" and
  // "Stage_2_HireStaff_1", so a change here has to be carried over to them.
  static constexpr int32_t kStore = 2;

  UpgradeRowsTest() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}, {1, 2}, {2, 3}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    // The store number and the level settings must be in place before Initialize, which works on
    // the record of that store.
    save->LevelGame = kStore;
    save->SetupStartGameConfig = setup;
    save->Initialize();

    arrow = &engine::GameObject::Create("Arrow");
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
    tutorial._arrow = engine::Ref<engine::GameObject>(arrow);
    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
    // The game gets the same store number as the save, so that flags and report ids refer to the
    // same store.
    game.sceneId = kStore;

    panelObject = &engine::GameObject::Create("Panel");
    panel = &panelObject->AddComponent<UpgradesPanel>();
  }

  // Builds a button with its own label, icon and "max" background. The button is a child of the
  // row's object, so it becomes active and inactive together with the row; the icon and background
  // are separate objects.
  ButtonBuy& MakeButton(const std::string& name, engine::GameObject& parent) {
    auto& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&parent.GetTransform());
    object.AddComponent<engine::ui::Button>();
    auto& label = object.AddComponent<engine::ui::Text>();
    auto& button = object.AddComponent<ButtonBuy>();
    button._text = engine::Ref<engine::ui::Text>(label);
    auto& icon = engine::GameObject::Create(name + "Icon");
    auto& background = engine::GameObject::Create(name + "Max");
    // Starts hidden so that a test can tell when reaching the maximum level switches it on.
    background.SetActive(false);
    button._resourceIcon = engine::Ref<engine::GameObject>(icon);
    button.bgMax = engine::Ref<engine::GameObject>(background);
    return button;
  }

  // A row in the panel, initialised from the save record and started.
  UpgradableItem& MakeRow(const RowSetup& setup) {
    auto& object = engine::GameObject::Create("Row" + std::to_string(setup.id));
    // The object stays inactive while its fields are filled in, so nothing that runs on activation
    // sees a half-wired row.
    object.SetActive(false);
    auto& row = object.AddComponent<UpgradableItem>();
    row._buttonDiamond = engine::Ref<ButtonBuy>(MakeButton("Gem", object));
    row._buttonAds = engine::Ref<ButtonBuy>(MakeButton("Ad", object));
    row._buttonBuy = engine::Ref<ButtonBuy>(MakeButton("Buy", object));
    row._buttonTextAfterMaxUpgrade = "MAX";
    row._id = setup.id;
    row._maxUpgradeLevel = setup.maxLevel;
    row._price = setup.price;
    row._priceDiamond = setup.priceDiamond;
    row._increasePriceAfterUpgrade = true;
    // Rows made here add 50 per level: a price of 100 becomes 150, then 200.
    row._increaseType = UpgradableItem::IncreaseType::Add;
    row._increaseValue = 50.0f;
    row._paymentResource = setup.payment;
    row.isOpenFirst = setup.isOpenFirst;
    row.isEnableDefault = setup.isEnableDefault;
    row._purchaseType = setup.purchase;
    row._upgradePanel = engine::Ref<UpgradesPanel>(panel);
    // The panel refreshes the rows in this list, so the row has to be in it before
    // UpdateStateAllItem can reach it.
    panel->upgradableItems.emplace_back(row);
    object.SetActive(true);
    row.Initialize();
    Frames(1);
    return row;
  }

  static engine::ui::Button& ButtonOf(const engine::Ref<ButtonBuy>& button) { return *button->Button(); }
  // Requires both the flag and an active, enabled component, so a button on a hidden object does
  // not count as usable.
  static bool Interactable(const engine::Ref<ButtonBuy>& button) {
    const engine::ui::Button& component = ButtonOf(button);
    return component.Interactable() && component.IsActiveAndEnabled();
  }
  // A press reaches the handlers only on a button that takes it.
  static void Press(const engine::Ref<ButtonBuy>& button) {
    // On a button that cannot be used this does nothing and reports nothing, so a test has to
    // check the effect of the press.
    if (Interactable(button)) ButtonOf(button).OnClick.Invoke();
  }
  static std::string Label(const engine::Ref<ButtonBuy>& button) { return button->_text->GetText(); }

  // Parses the text in the store instead of looking at save->Data, so it proves that a level was
  // really written. Returns -1 if the id has no record; missing or malformed JSON throws and fails
  // the test.
  int32_t SavedLevel(int32_t id) {
    const nlohmann::json stored = nlohmann::json::parse(Store().GetString("data_key"));
    for (const nlohmann::json& record : stored.at("UpgradableItemsData")) {
      if (record.at("Id") == id) return record.at("UpgradeLevel").get<int32_t>();
    }
    return -1;
  }

  // Lifts the restrictions that apply before the first hire. Rows that already exist notice it at
  // the next refresh.
  void FirstHireDone() { Store().SetInt("BuyEmployFirst", 1); }

  SaveSystem* save = nullptr;
  engine::GameObject* arrow = nullptr;
  engine::GameObject* panelObject = nullptr;
  UpgradesPanel* panel = nullptr;
};

TEST_F(UpgradeRowsTest, PricesGrowFromThePreviousTruncatedPrice) {
  struct Case {
    bool increase;
    UpgradableItem::IncreaseType type;
    float value;
    std::vector<int32_t> prices;
  };
  const std::vector<Case> cases = {
      {true, UpgradableItem::IncreaseType::Multiply, 1.5f, {100, 150, 225, 337, 505, 757}},
      {true, UpgradableItem::IncreaseType::Add, 50.0f, {100, 150, 200, 250}},
      {false, UpgradableItem::IncreaseType::Multiply, 1.5f, {100, 100, 100, 100}},
  };
  // The row has no buttons, panel or save record; setting a level and calculating a price work
  // without them.
  auto& row = engine::GameObject::Create("Row").AddComponent<UpgradableItem>();
  row._price = 100;
  for (const Case& c : cases) {
    row._increasePriceAfterUpgrade = c.increase;
    row._increaseType = c.type;
    row._increaseValue = c.value;
    for (size_t level = 0; level < c.prices.size(); ++level) {
      row.SetUpgradeLevel(static_cast<int32_t>(level));
      row.CalculatePrice();
      EXPECT_EQ(row.CurrentPrice(), c.prices[level]) << "level " << level << ", factor " << c.value;
    }
  }
  // A long ramp saturates instead of overflowing.
  row._increasePriceAfterUpgrade = true;
  row._increaseType = UpgradableItem::IncreaseType::Multiply;
  row._increaseValue = 10.0f;
  // With a factor of 10, a price of 100 is 1,000,000,000 at level 7 and no longer fits in 32 bits
  // at level 8, so level 40 is far beyond the limit.
  row.SetUpgradeLevel(40);
  row.CalculatePrice();
  EXPECT_EQ(row.CurrentPrice(), std::numeric_limits<int32_t>::max());
}

TEST_F(UpgradeRowsTest, AFreshSaveWritesOneRecordPerRowAndEachLevelAsSoonAsItChanges) {
  UpgradableItem& speed = MakeRow({.id = 7, .isEnableDefault = true});
  UpgradableItem& capacity = MakeRow({.id = 8, .isEnableDefault = true});
  EXPECT_EQ(speed.UpgradeLevel(), 0);
  EXPECT_EQ(capacity.UpgradeLevel(), 0);
  Frames(1);
  EXPECT_EQ(SavedLevel(7), 0);
  EXPECT_EQ(SavedLevel(8), 0);
  EXPECT_EQ(save->Data.UpgradableItemsData.size(), 2u);

  // Without the flag the first buy would be free, and the drop from 1000 to 900 could not be
  // checked.
  FirstHireDone();
  money->SetValue(1000);
  panel->UpdateStateAllItem();  // rows follow the counters when refreshed
  Press(speed._buttonBuy);
  EXPECT_EQ(speed.UpgradeLevel(), 1);
  EXPECT_EQ(money->Value(), 900);
  // The stored text is read after a frame has passed, not in the same one as the press.
  Frames(1);
  EXPECT_EQ(SavedLevel(7), 1);

  // A second load of the same row reads its level back.
  auto& again = engine::GameObject::Create("Again").AddComponent<UpgradableItem>();
  again._id = 7;
  again.Initialize();
  EXPECT_EQ(again.UpgradeLevel(), 1);
  // Still two: a row whose id is already known uses the existing record and adds none.
  EXPECT_EQ(save->Data.UpgradableItemsData.size(), 2u);
}

// Both counters hold more than enough, so a button that is off here is held back by the missing
// first hire and not by its price.
TEST_F(UpgradeRowsTest, BeforeTheFirstHireOnlyTheOpeningGemButtonWorksAndTheFirstBuyIsFree) {
  UpgradableItem& hire = MakeRow({.id = 1, .isOpenFirst = true, .purchase = Purchase::Staff});
  UpgradableItem& other = MakeRow({.id = 2, .isEnableDefault = true});
  money->SetValue(5000);
  gem->SetValue(50);
  panel->UpdateStateAllItem();
  EXPECT_TRUE(Interactable(hire._buttonDiamond));
  EXPECT_FALSE(Interactable(hire._buttonBuy));
  EXPECT_FALSE(Interactable(hire._buttonAds));
  EXPECT_FALSE(Interactable(other._buttonDiamond));
  EXPECT_FALSE(Interactable(other._buttonBuy));
  EXPECT_FALSE(Interactable(other._buttonAds));

  // The editor binds the free hire elsewhere (the lock overlay); the row's buy handler gives it.
  hire.TryToUpgradeItem();
  EXPECT_EQ(hire.UpgradeLevel(), 1);
  // The level rises and the money stays at 5000. The same call sets both store flags, hides the
  // tutorial arrow and refreshes the panel.
  EXPECT_EQ(money->Value(), 5000);
  EXPECT_EQ(Store().GetInt("BuyEmployFirst"), 1);
  EXPECT_EQ(Store().GetInt("OpenUIStaffFirstTime2"), 1);
  EXPECT_FALSE(arrow->ActiveSelf());
  // The panel refreshed: the sibling row follows the counters now.
  EXPECT_TRUE(Interactable(other._buttonBuy));
  EXPECT_TRUE(Interactable(other._buttonAds));

  // "BuyEmployFirst" at 0 is free too, without touching the arrow.
  Store().SetInt("BuyEmployFirst", 0);
  // The arrow was hidden by the first hire. It is switched on again to show that this free buy,
  // made by a row without isOpenFirst, leaves it alone.
  arrow->SetActive(true);
  other.TryToUpgradeItem();
  EXPECT_EQ(other.UpgradeLevel(), 1);
  EXPECT_EQ(money->Value(), 5000);
  EXPECT_TRUE(arrow->ActiveSelf());
}

TEST_F(UpgradeRowsTest, AGemPressBeforeTheFirstHireSetsTheFlagAndDropsTheLockEvenWithoutGems) {
  auto& lockObject = engine::GameObject::Create("Lock");
  auto& overlay = engine::GameObject::Create("Overlay");
  auto& lock = lockObject.AddComponent<LockUIFirst>();
  lock.panelLock = engine::Ref<engine::GameObject>(overlay);
  // The lock component was added before its overlay was assigned. Switching its object off and on
  // runs the activation again, now with the overlay known, and since there has been no first hire
  // the overlay shows.
  lockObject.SetActive(false);
  lockObject.SetActive(true);
  EXPECT_TRUE(overlay.ActiveSelf());

  UpgradableItem& hire = MakeRow({.id = 1, .isOpenFirst = true, .purchase = Purchase::Staff});
  hire.lockUIFirst = engine::Ref<LockUIFirst>(lock);
  // With no gems the price of 2 cannot be paid. The press still sets the flag, hides the overlay
  // and makes gems the current currency; only the upgrade itself fails.
  gem->SetValue(0);
  Press(hire._buttonDiamond);
  EXPECT_EQ(Store().GetInt("BuyEmployFirst"), 1);
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_EQ(hire.UpgradeLevel(), 0);
  EXPECT_EQ(hire.CurrentCurrency(), Currency::Gem);

  // Enabled again after the first hire, the overlay stays hidden.
  overlay.SetActive(true);
  lockObject.SetActive(false);
  lockObject.SetActive(true);
  EXPECT_FALSE(overlay.ActiveSelf());
}

TEST_F(UpgradeRowsTest, GemPriceMaximumAndWhichCounterABuyButtonFollows) {
  FirstHireDone();
  UpgradableItem& row = MakeRow({.id = 3, .maxLevel = 4, .priceDiamond = 2, .isEnableDefault = true});
  gem->SetValue(100);
  money->SetValue(100000);
  // Each press raises the level by one. The gem price is 2 for the first three, and the step from
  // level 3 to the maximum of 4 costs 5, which is 11 gems in total and leaves 89.
  for (int32_t level = 0; level < 4; ++level) {
    panel->UpdateStateAllItem();
    EXPECT_EQ(Label(row._buttonDiamond), level < 3 ? "2" : "5") << "level " << level;
    Press(row._buttonDiamond);
  }
  ASSERT_EQ(row.UpgradeLevel(), 4);
  EXPECT_EQ(gem->Value(), 100 - 2 - 2 - 2 - 5);
  EXPECT_EQ(Label(row._buttonBuy), "MAX");
  EXPECT_TRUE(row._buttonBuy->bgMax->ActiveSelf());
  EXPECT_FALSE(row._buttonBuy->_resourceIcon->ActiveSelf());
  EXPECT_FALSE(Interactable(row._buttonDiamond));
  EXPECT_FALSE(Interactable(row._buttonAds));
  EXPECT_FALSE(Interactable(row._buttonBuy));

  // Nothing upgrades past the maximum, a late ad reward included.
  row.TryToUpgradeItem();
  row.TryToUpgradeItemByDiamond();
  // Called directly, as when a reward arrives after the row has reached its maximum; the level
  // limit must hold here too, not just in the buttons.
  row.OnUpgrade();
  EXPECT_EQ(row.UpgradeLevel(), 4);
  EXPECT_EQ(gem->Value(), 89);
  EXPECT_EQ(money->Value(), 100000);

  // A gem-paid buy button follows the gems, a money one the money.
  UpgradableItem& gemRow = MakeRow(
      {.id = 4, .price = 30, .isEnableDefault = true, .payment = ResourcesSystem::ResourceType::Diamond});
  UpgradableItem& moneyRow = MakeRow({.id = 5, .price = 300, .isEnableDefault = true});
  // 40 gems cover the gem row's price of 30, while 10 in money do not cover 300, so exactly one of
  // the two buy buttons is on.
  gem->SetValue(40);
  money->SetValue(10);
  panel->UpdateStateAllItem();
  EXPECT_TRUE(Interactable(gemRow._buttonBuy));
  EXPECT_FALSE(Interactable(moneyRow._buttonBuy));
  Press(gemRow._buttonBuy);
  // The buy button took 30 gems and left the money alone: the row's payment resource decides which
  // counter pays.
  EXPECT_EQ(gem->Value(), 10);
  EXPECT_EQ(money->Value(), 10);
  gem->SetValue(0);
  // Exactly the price is enough: 300 in money switches on a button that costs 300.
  money->SetValue(300);
  panel->UpdateStateAllItem();
  EXPECT_FALSE(Interactable(gemRow._buttonBuy));
  EXPECT_TRUE(Interactable(moneyRow._buttonBuy));
}

// This row is not enabled by default, so its money and gem buttons wait for the store's flag even
// though both counters could pay. The ad button does not wait.
TEST_F(UpgradeRowsTest, RowsOfALockedPanelStayOffUntilTheStoreOpenedIt) {
  FirstHireDone();
  UpgradableItem& row = MakeRow({.id = 6});
  money->SetValue(1000);
  gem->SetValue(100);
  panel->UpdateStateAllItem();
  EXPECT_FALSE(Interactable(row._buttonBuy));
  EXPECT_FALSE(Interactable(row._buttonDiamond));
  EXPECT_TRUE(Interactable(row._buttonAds));
  // Writing the flag alone does not change the buttons; they pick it up when ShowElement refreshes
  // the rows.
  Store().SetInt("OpenUIStaffFirstTime2", 1);
  panelObject->SetActive(true);
  panel->ShowElement();  // showing the panel refreshes its rows
  EXPECT_TRUE(Interactable(row._buttonBuy));
  EXPECT_TRUE(Interactable(row._buttonDiamond));
}

TEST_F(UpgradeRowsTest, ALevelBarShowsItsImagesUpToTheValue) {
  auto& object = engine::GameObject::Create("Bar");
  auto& bar = object.AddComponent<ProgressBarWithItems>();
  bar._unlockedItemIcon = engine::ui::Sprite("on", {8, 8});
  bar._lockedItemIcon = engine::ui::Sprite("off", {8, 8});
  std::vector<engine::ui::Image*> images;
  for (int i = 0; i < 3; ++i) {
    images.push_back(&engine::GameObject::Create("Cell").AddComponent<engine::ui::Image>());
    bar._items.emplace_back(*images.back());
  }
  // Cells are told apart by sprite name, so the string reads as the bar from left to right, with a
  // space after each name.
  const auto shown = [&] {
    std::string names;
    for (engine::ui::Image* image : images) names += image->GetSprite().name + " ";
    return names;
  };
  bar.SetProgress(2);
  EXPECT_EQ(shown(), "on on off ");
  bar.SetProgress(5);
  // The maximum is the number of images, here 3, and the stored value itself is cut to it, not
  // just the display.
  EXPECT_EQ(bar.Value(), 3);
  EXPECT_EQ(shown(), "on on on ");
  bar.SetProgress(-1);
  // A negative value locks every cell.
  EXPECT_EQ(shown(), "off off off ");
  EXPECT_EQ(bar.GetMaxValue(), 3);
}

TEST_F(UpgradeRowsTest, ABarWithoutImagesOrIconsWarnsWhenTheKitAsksForWarnings) {
  // The setting is written before the bar is created, so that the bar's checks find it.
  Write("Settings.json", R"({"ShowWarnings": true})");
  engine::GameObject::Create("Bar").AddComponent<ProgressBarWithItems>();
  Frames(1);
  std::vector<std::string> warnings;
  for (const std::string& message : Messages(engine::LogLevel::Error)) {
    // Other components of the fixture may log errors as well, so only the bar's messages are kept,
    // in the order they were logged.
    if (message.starts_with("Progress Bar")) warnings.push_back(message);
  }
  EXPECT_EQ(warnings, (std::vector<std::string>{"Progress Bar with Items: items length is 0.",
                                                "Progress Bar with Items: unlocked item icon is null.",
                                                "Progress Bar with Items: locked item icon is null."}));
}

// Follows one row through gem, money and ad upgrades. In a rank such as "3/2" the first number is
// the level reached and the second counts the upgrades of this kind paid in that currency.
TEST_F(UpgradeRowsTest, ReportsCarryTheCurrencyPriceIdAndRankOfEachUpgrade) {
  UpgradableItem& hire = MakeRow({.id = 1, .price = 120, .isOpenFirst = true, .purchase = Purchase::Staff});
  UpgradableItem& speed = MakeRow({.id = 2, .price = 200, .priceDiamond = 3, .isEnableDefault = true});
  gem->SetValue(20);
  money->SetValue(1000);
  auto& stars = engine::GameObject::Create("Stars").AddComponent<StarLevelSystem>();
  Frames(1);
  // Set after a frame has run, so that starting the component cannot replace the value. It comes
  // back as userLevel in each report below.
  stars.currentLevel = 3;

  // The free first hire still reports the price of the next buy.
  hire.TryToUpgradeItem();
  ASSERT_TRUE(hire.LastReport().has_value());
  // The id is made of the store number 2 and the row id 1.
  EXPECT_EQ(hire.LastReport()->id, "Stage_2_HireStaff_1");
  EXPECT_EQ(hire.LastReport()->currency, Currency::Money);
  EXPECT_EQ(hire.LastReport()->price, 120);
  // The cash is what the player holds after the purchase; it is still 1000 because the hire was
  // free.
  EXPECT_EQ(hire.LastReport()->cash, 1000);

  struct Step {
    const char* press;
    Currency currency;
    int32_t price;
    int32_t cash;
    std::string rank;
  };
  // The buy is the second upgrade: one level has been gained, so it costs 200 + 50 = 250 and
  // leaves 750. It is the first paid in money, hence "2/1". The next gem press is the third
  // upgrade and the second in gems, hence "3/2".
  const std::vector<Step> steps = {
      {"gem", Currency::Gem, 3, 1000, "1/1"},
      {"buy", Currency::Money, 250, 750, "2/1"},  // after a gem upgrade: money and the money price
      {"gem", Currency::Gem, 3, 750, "3/2"},
  };
  for (const Step& step : steps) {
    // Converted to std::string so that the text is compared and not the pointers.
    Press(std::string(step.press) == "gem" ? speed._buttonDiamond : speed._buttonBuy);
    ASSERT_TRUE(speed.LastReport().has_value()) << step.rank;
    EXPECT_EQ(speed.LastReport()->currency, step.currency) << step.rank;
    EXPECT_EQ(speed.LastReport()->price, step.price) << step.rank;
    EXPECT_EQ(speed.LastReport()->cash, step.cash) << step.rank;
    EXPECT_EQ(speed.LastReport()->rank, step.rank);
    EXPECT_EQ(speed.LastReport()->upgradeType, 1);
    EXPECT_EQ(speed.LastReport()->userLevel, 3);
  }
  // The store keeps one counter per purchase kind and currency, the source of a rank's second
  // number. The free hire is of another kind and does not add to the money counter.
  EXPECT_EQ(Store().GetInt("Stage_2_Staff_Upgrade_Gem"), 2);
  EXPECT_EQ(Store().GetInt("Stage_2_Staff_Upgrade_Money"), 1);

  // An ad reward reports the ad currency at no price.
  speed.OnClickTryGetReward();
  speed.OnUpgrade();
  EXPECT_EQ(speed.LastReport()->currency, Currency::RV);
  EXPECT_EQ(speed.LastReport()->price, 0);
  EXPECT_EQ(speed.LastReport()->rank, "4/1");
}

}  // namespace
}  // namespace Kestrolane
