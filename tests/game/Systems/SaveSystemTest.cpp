/*
 * Checks how the save system loads and writes the player record kept as JSON under "data_key". A
 * typical test stores a text, or none, registers the currencies, initialises a save system, then
 * compares the data in memory, the text stored afterwards and the number of flushes and raised
 * events. The currencies' values live outside that record, and they are registered first because
 * loading may move old counts into them. Restart begins a new run over the same stored data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/SaveSystem.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;

constexpr const char* kEmptySpeed = R"({"Level":0,"IsBoosted":false,"ExpiryTime":0})";
constexpr const char* kEmptyCleaner = R"({"Level":0,"IsOpen":false,"ExpiryTime":0})";

// Repeats one slot's text as a JSON array of three, one for each configured store.
std::string Three(const char* slot) {
  return std::string("[") + slot + "," + slot + "," + slot + "]";
}

// A store scene's save system over three stores, the currencies registered and saved as currencies.
class SaveSystemTest : public testing::GameTest {
 protected:
  // Call this again after each Restart: it makes the currencies anew and points money and gem at
  // them.
  void SetUpRun() {
    auto& assets = sharedvars::SharedAssets::Current();
    money = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    gem = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerGem", "gem");
    money->SetPersistence(sharedvars::Persistence::Currency());
    gem->SetPersistence(sharedvars::Persistence::Currency());
    auto& registry = engine::GameObject::Create("Registry");
    // The registry stays inactive until its list is filled, so that it starts with both currencies
    // in place.
    registry.SetActive(false);
    registry.AddComponent<GlobalSO>().listAsset = {engine::AssetHandle<sharedvars::ScriptableAsset>(money),
                                                   engine::AssetHandle<sharedvars::ScriptableAsset>(gem)};
    registry.SetActive(true);
  }

  // The configured start levels are 4, 5 and 6, and in a new record 7 replaces the one at
  // levelGame: index 1 gives [4,7,6]. An index outside the list replaces nothing.
  SaveSystem& MakeSaveSystem(int32_t levelGame = 1) {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 4}, {1, 5}, {2, 6}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.LevelGame = levelGame;
    save.PurchaseProcessStart = 7;
    save.SetupStartGameConfig = setup;
    // Counts raises of the ad check event, which follow a load as well as a save. A count of 1 is
    // therefore no proof of a write; the flush count tells the two apart.
    save.CheckTurnOnAds += [this] { ++saves; };
    return save;
  }

  // Initialises a save system and counts the flushes it made.
  SaveSystem& Initialized(int32_t levelGame = 1) {
    SaveSystem& save = MakeSaveSystem(levelGame);
    const int before = Store().FlushCount();
    save.Initialize();
    flushes = Store().FlushCount() - before;
    return save;
  }

  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableInt* gem = nullptr;
  int saves = 0;
  int flushes = 0;
};

TEST_F(SaveSystemTest, AFirstStartWritesTheNewRecordOnceWithOneFlush) {
  SetUpRun();
  SaveSystem& save = Initialized(1);

  EXPECT_EQ(SaveSystem::Instance(), &save);
  EXPECT_EQ(SaveSystem::LastLevelGame(), 1);
  EXPECT_EQ(save.NumberofLevel, 3);
  EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(4, 7, 6));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(flushes, 1);
  EXPECT_EQ(
      Store().GetString("data_key"),
      R"({"ResourcesCounts":[],"PurchaseProgress":[4,7,6],"UnlockableItemsData":[],"UpgradableItemsData":[],)"
      R"("StartLevelData":[0,0,0],"TurnOnAdsInter":false,"TurnOnAdsRVMoney":false,"TurnOnAdsRVSpeed":false,)"
      R"("TurnOnAdsRVStaffCleaner":false,"SpeedBoostDataArray":)" +
          Three(kEmptySpeed) + R"(,"StaffCleanerDataArray":)" + Three(kEmptyCleaner) + "}");
}

TEST_F(SaveSystemTest, AUsedRecordLoadsWithoutAWriteAndSavesBackInTheSameForm) {
  // The progress at index 1 is 3, and it has to survive the load: the start value 7 belongs to new
  // records.
  const std::string used =
      R"({"ResourcesCounts":[],"PurchaseProgress":[9,3,6],"UnlockableItemsData":[{"Id":12,"IsUnlocked":true,)"
      R"("price":150,"MoneyRemain":0,"IsHaveReception":true,"MoneySave":40,"MoneyVirtual":4,"IsDirty":true,)"
      R"x("TypeItemDirty":38,"ListGoods":[30,0],"ListClientWaitAtCashier":[{"Name":"Client(3)","Type":30}]}],)x"
      R"("UpgradableItemsData":[{"Id":2,"UpgradeLevel":3}],"StartLevelData":[12,3,0],"TurnOnAdsInter":true,)"
      R"("TurnOnAdsRVMoney":true,"TurnOnAdsRVSpeed":false,"TurnOnAdsRVStaffCleaner":false,)"
      R"("SpeedBoostDataArray":[{"Level":0,"IsBoosted":true,"ExpiryTime":1704070800},null,)" +
      std::string(kEmptySpeed) + R"(],"StaffCleanerDataArray":)" + Three(kEmptyCleaner) + "}";
  Store().SetString("data_key", used);
  SetUpRun();
  SaveSystem& save = Initialized(1);

  EXPECT_EQ(saves, 1);  // the ad check runs after loading
  EXPECT_EQ(flushes, 0);
  ASSERT_EQ(save.Data.UnlockableItemsData.size(), 1u);
  // Goods are stored as numbers: the first entry, 30, reads back as this type.
  EXPECT_EQ(save.Data.UnlockableItemsData[0].ListGoods[0], Item::ItemType::FrosterBlue);
  EXPECT_FALSE(save.Data.SpeedBoostDataArray[1].has_value());

  save.SaveData();
  std::string expected = used;
  // A null slot loads as an empty optional but is saved as a default object, so this is the one
  // difference expected in the text.
  expected.replace(expected.find("null"), 4, kEmptySpeed);
  EXPECT_EQ(Store().GetString("data_key"), expected);
}

TEST_F(SaveSystemTest, LegacyCountsMoveIntoTheCurrenciesOnceAndTheRecordIsWrittenOnEveryStart) {
  // The first count goes to money and the second to gem. Both are then zeroed in the record, so a
  // later start has nothing left to move.
  Store().SetString("data_key", R"({"ResourcesCounts":[250,3],"PurchaseProgress":[1,1,1]})");
  SetUpRun();
  SaveSystem& save = Initialized(0);
  EXPECT_EQ(money->Value(), 250);
  EXPECT_EQ(gem->Value(), 3);
  EXPECT_THAT(save.Data.ResourcesCounts, ElementsAre(0, 0));
  EXPECT_THAT(Store().GetString("data_key"), ::testing::StartsWith(R"({"ResourcesCounts":[0,0],)"));

  Restart();
  SetUpRun();
  // Moving the old counts a second time would put 250 here again, and copying the zeros would wipe
  // the wallet; 180 must outlast both.
  money->SetValue(180);  // spent in the last run
  saves = 0;
  Initialized(0);
  EXPECT_EQ(saves, 2);  // the load's ad check and the save
  EXPECT_EQ(money->Value(), 180);
  EXPECT_EQ(gem->Value(), 3);
}

TEST_F(SaveSystemTest, AnUnreadableRecordIsKeptAsideAndANewOneStarts) {
  // The first text is JSON cut short; the second is well formed but has an array where the
  // record's object should be. Both must take the same path.
  for (const std::string text : {"{\"PurchaseProgress\":[1,", "[1,2]"}) {
    SCOPED_TRACE(text);
    Restart();
    Store().SetString("data_key", text);
    SetUpRun();
    SaveSystem& save = Initialized(1);

    EXPECT_EQ(Store().GetString("data_key_unreadable"), text);
    EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(4, 7, 6));
    EXPECT_THAT(Store().GetString("data_key"), ::testing::HasSubstr(R"("PurchaseProgress":[4,7,6])"));
    const auto errors = Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("data_key_unreadable"));
  }
}

TEST_F(SaveSystemTest, MembersOfTheWrongKindKeepTheirDefaults) {
  // A string where a bool or a list belongs costs just that member: PurchaseProgress still loads,
  // and the record does not count as unreadable.
  Store().SetString("data_key",
                    R"({"PurchaseProgress":[2,2,2],"TurnOnAdsInter":"yes","StartLevelData":"none"})");
  SetUpRun();
  SaveSystem& save = Initialized(1);
  EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(2, 2, 2));
  EXPECT_FALSE(save.Data.TurnOnAdsInter);
  EXPECT_TRUE(save.Data.StartLevelData.empty());
  EXPECT_FALSE(Store().HasKey("data_key_unreadable"));
}

TEST_F(SaveSystemTest, AStoreIndexOutsideTheListsIsReportedAndNothingIsWrittenPastTheEnd) {
  SetUpRun();
  // Index 5 is past the three stores, so the start value 7 is placed nowhere and the list stays 4,
  // 5, 6. The star level saved next is dropped likewise, and each attempt logs its own error.
  SaveSystem& save = Initialized(5);
  EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(4, 5, 6));
  save.SaveStarLevel(9);
  EXPECT_THAT(save.Data.StartLevelData, ElementsAre(0, 0, 0));
  const auto errors = Messages(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("LevelGame 5 is outside PurchaseProgress"));
  EXPECT_THAT(errors[1], ::testing::HasSubstr("LevelGame 5 is outside StartLevelData"));
}

TEST_F(SaveSystemTest, StarRequirementsFallBackToOneZero) {
  SetUpRun();
  SaveSystem& save = Initialized(1);
  EXPECT_THAT(save.GetArrayStarRequirements(), ElementsAre(0));
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ElementsAre("Cannot get data"));

  auto stars = std::make_shared<StarLevelConfig>();
  stars->StarLevels.resize(2);
  stars->StarLevels[1].LevelStarRequirements = {3, 9, 18};
  save.StarLevelConfig = stars;
  EXPECT_THAT(save.GetArrayStarRequirements(), ElementsAre(3, 9, 18));
  save.SaveStarLevel(9);
  EXPECT_THAT(save.Data.StartLevelData, ElementsAre(0, 9, 0));

  // Index 2 is just past the two entries, so the fallback applies. The next step empties the same
  // shared configuration, after which no index is valid.
  save.LevelGame = 2;
  EXPECT_THAT(save.GetArrayStarRequirements(), ElementsAre(0));
  stars->StarLevels.clear();
  EXPECT_THAT(save.GetArrayStarRequirements(), ElementsAre(0));
}

TEST_F(SaveSystemTest, WaitingCustomerCountersAreKeptPerBuildIndexAndZone) {
  Write("scenes/Store1.scene.json", R"({"objects": []})");
  ASSERT_TRUE(OpenScene("scenes/Store1"));  // build index 3
  SetUpRun();
  SaveSystem& save = Initialized(1);
  const int before = Store().FlushCount();

  save.SaveClientWaitAtShelf(12, 4);

  // The key joins build index 3 and zone id 12. LevelGame is 1 here, which shows that it is not
  // the number used.
  EXPECT_EQ(Store().GetInt("client_wait_shelf_3_12"), 4);
  EXPECT_EQ(save.GetSavedClientWaitAtShelf(12), 4);
  EXPECT_EQ(save.GetSavedClientWaitAtShelf(13), 0);
  EXPECT_EQ(Store().FlushCount(), before);
}

TEST_F(SaveSystemTest, AMoneyChangeSurvivesACrash) {
  SetUpRun();
  money->SetValue(120);
  // 120 less 45 leaves 75. The test asks for no flush, so the frame step alone has to make the
  // value last through the crash.
  money->SetValue(money->Value() - 45);
  StepFrames(1);  // the frame's changes are written after its last step
  Store().SimulateCrash();
  EXPECT_EQ(Store().GetString("money"), "75");

  Restart();
  SetUpRun();
  EXPECT_EQ(money->Value(), 75);
}

}  // namespace
}  // namespace Kestrolane
