/*
 * Checks how store zones are bought, opened, saved and restored, by running a small store scene
 * and comparing its live objects with the saved record. Each test calls Open with a callback that
 * builds the scene's objects; where zones are needed, MakeZone ties a station, a pay pad and a
 * placeholder together and adds them to `made`, from which the bootstrap's start list is filled. A
 * purchase is triggered by SpawnItemHolder on a pad, frames are stepped, and Saved or SavedZone
 * then reads what reached the store. Restart followed by another Open shows what survives in the
 * record alone, so pointers from before a restart must be fetched again. Loops that need a blank
 * record also call DeleteAll before Open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/BuyZoneEffects.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ChangeLevel.h"
#include "game/Interaction/HideObjectAfterBuy.h"
#include "game/Interaction/Reception.h"
#include "game/Interaction/RoomHR.h"
#include "game/Interaction/RoomUpgrade.h"
#include "game/Interaction/SaveStatusDirty.h"
#include "game/Interaction/SetZoneOpenAfterBuy.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/UnlockCommon.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/Manual/SetHaveReception.h"
#include "game/Manual/SetPurChaseBuyZone.h"
#include "game/Model/PlayerData.h"
#include "game/Player/Player.h"
#include "game/Systems/Bootstrap.h"
#include "game/Systems/NotImplementedError.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/SavedRecord.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/SetActiveBtnMap.h"
#include "game/UI/SetActiveBtnQuest.h"
#include "game/UI/StarLevelSystem.h"
#include "game/UI/UIManager.h"
#include "game/kit/UI/UIElement.h"
#include "tests/game/support/CustomerStoreTest.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using Type = Item::ItemType;

// A store scene built in code and loaded as a scene, so its components wake in script order: the
// coordinator, the spawner, the save system, the display with its quest and world-map buttons
// (both hidden), the bootstrap whose start list holds the zones, and the zones that `zones` makes.
class ZoneStoreTest : public testing::CustomerStoreTest {
 protected:
  // Plain pointers to objects that live in the scene, so an entry is of use only until the next
  // Open or Restart. `pad` stays null for a zone made with `withPad = false`.
  struct Zone {
    ZonePurchase* zone = nullptr;
    BuyZone* pad = nullptr;
    engine::GameObject* placeholder = nullptr;
  };
  // Made for designated initializers: a test names only the fields that matter to it, in
  // declaration order, and the rest keep these defaults.
  struct ZoneSetup {
    std::string name = {};
    int32_t id = 0;
    int32_t price = 100;
    bool unlockedByDefault = false;
    // A locked zone with this flag shows its pad from the start. Without it the pad stays hidden
    // until something else, such as the purchase of another zone, shows it.
    bool setZoneDefault = false;
    bool withPad = true;
    // The id of another zone whose purchase opens this zone's station. It is looked up in the
    // saved record, so that zone need not be in the scene.
    int32_t idZoneDefendent = 0;
    // Whether the zone holds the pad's object (and so hides and shows it).
    bool padObject = true;
    // Editor-made additions to the pad's object, before it wakes.
    std::function<void(engine::GameObject&)> padExtras = {};
  };

  // Templates are written before any scene is built, because the builder and MakeDesk load them by
  // path. The item type numbers 0 and 1 follow the order in which Open lists the two goods.
  ZoneStoreTest() {
    for (const auto& [name, type] : {std::pair{"ZoneCoke", 0}, std::pair{"ZonePepsi", 1}}) {
      Write(std::string("templates/") + name + ".template.json",
            std::string(R"({"objects": [{"id": 1, "name": ")") + name +
                R"(", "components": [{"id": 2, "type": "Goods", "fields": {"_itemType": )" +
                std::to_string(type) + "}}]}]}");
    }
    Write("templates/ZoneBill.template.json",
          R"({"objects": [{"name": "ZoneBill", "components": [{"type": "Money", "fields": {}}]}]})");
  }

  // Loads the store; `zones` makes its zones inside the scene, in start-list order.
  void Open(const std::function<void()>& zones) {
    engine::RegisterWorldComponents();  // again after a restart
    // Entries from an earlier Open point into the scene before it. Without this, the start list
    // below would receive those zones as well.
    made.clear();
    // The builder keeps its own copy of `zones`, but the tests' callbacks capture their locals by
    // reference, so the scene may be loaded only while those locals are alive. Registering runs
    // nothing; LoadScene below does.
    runtime->Scenes().Builders().Register("scenes/Store0", [this, zones] {
      BuildStore(10, 2, 0);
      game->ListAllGoods = {engine::Resources::Load<engine::Template>("templates/ZoneCoke"),
                            engine::Resources::Load<engine::Template>("templates/ZonePepsi")};
      auto setup = std::make_shared<SetupStartGameConfig>();
      setup->DataLevels = {{0, 0}};
      save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
      save->SetupStartGameConfig = setup;
      save->Initialize();
      engine::GameObject& hud = engine::GameObject::Create("HUD");
      display = &hud.AddComponent<UIManager>();
      questButton = &engine::GameObject::Create("BtnQuest");
      questButton->SetActive(false);
      mapButton = &engine::GameObject::Create("BtnStoreMap");
      mapButton->SetActive(false);
      display->BtnQuest = engine::Ref<engine::GameObject>(questButton);
      display->BtnStoreMap = engine::Ref<engine::GameObject>(mapButton);
      vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>("templates/ZoneBill"),
                                           {});
      // Runs after the game, save system and display exist, so a callback may use `game`, `save`
      // and `display`. It must come before the loop below, which reads `made`.
      zones();
      bootstrap = &engine::GameObject::Create("Bootstrap").AddComponent<Systems::Bootstrap>();
      // The start list is filled once, in the order of the MakeZone calls. A zone made after this
      // point would not be in it.
      for (const Zone& z : made) bootstrap->ScriptsToInitializeOnStart().emplace_back(z.zone);
    });
    runtime->Scenes().AddToBuildList("Store0", "scenes/Store0");
    // A failed assertion here returns from Open only, not from the calling test, which then goes
    // on with whatever pointers its callback has set.
    ASSERT_TRUE(runtime->Scenes().LoadScene("scenes/Store0"));
    // Two frames pass before Open returns, so the tests look at a store that has already started.
    Step(2);
  }

  // A zone with its station, a placeholder and (unless `withPad` is false) a pay pad whose purchase
  // hook is made before the zone, so only the script order puts the zone's listener first.
  Zone& MakeZone(const ZoneSetup& setup, GoodsHolder& station) {
    // The zone is collected in a local and copied into `made` at the end. The returned reference
    // points into that vector and a later MakeZone may move its elements, so callers take the
    // pointer they need at once or index `made` afterwards.
    Zone z;
    engine::GameObject* padObject = nullptr;
    if (setup.withPad) {
      padObject = &engine::GameObject::Create(setup.name + "Pad");
      padObject->AddComponent<SetPurChaseBuyZone>();
      z.pad = &padObject->AddComponent<BuyZone>();
      z.pad->_holder = engine::Ref<GoodsHolder>(&station);
      // Runs while the pad has its BuyZone but the zone does not exist yet. Extras that need their
      // own zone must be wired after MakeZone returns, through `made.back()` or an index.
      if (setup.padExtras) setup.padExtras(*padObject);
    }
    engine::GameObject& object = engine::GameObject::Create(setup.name);
    z.zone = &object.AddComponent<ZonePurchase>();
    if (padObject != nullptr) {
      padObject->GetTransform().SetParent(&object.GetTransform());
      z.pad->ZonePurchase = engine::Ref<ZonePurchase>(z.zone);
      testing::SetEditorField(*z.zone, "_buyZone", engine::Ref<BuyZone>(z.pad));
      // Leaving ObjBuyZone unset is what `padObject = false` means: the pad is still the zone's
      // `_buyZone` and its child, but the zone has no object to switch on and off.
      if (setup.padObject) z.zone->ObjBuyZone = engine::Ref<engine::GameObject>(padObject);
    }
    z.placeholder = &engine::GameObject::Create(setup.name + "Placeholder");
    testing::SetEditorField(*z.zone, "_zoneDefault", engine::Ref<engine::GameObject>(z.placeholder));
    testing::SetEditorField(*z.zone, "_id", setup.id);
    testing::SetEditorField(*z.zone, "_price", setup.price);
    testing::SetEditorField(*z.zone, "_isUnlockedByDefault", setup.unlockedByDefault);
    testing::SetEditorField(*z.zone, "_setZoneDefault", setup.setZoneDefault);
    z.zone->_idZoneDefendent = setup.idZoneDefendent;
    // The station is given to both sides: the pad has it as `_holder` and the zone as the object
    // that was purchased.
    z.zone->ObjPurchased = engine::Ref<GoodsHolder>(&station);
    made.push_back(z);
    return made.back();
  }

  // A desk of three line points whose bills come from the "ZoneBill" pool.
  Cashier& MakeDesk(const std::string& name) {
    Cashier& desk = MakeStation<Cashier>(name, {{0, 0, 0}, {0, 0, -2}, {0, 0, -4}});
    desk._moneyTemplate = engine::Resources::Load<engine::Template>("templates/ZoneBill");
    return desk;
  }

  // One row, four columns and one layer give 1 * 4 * 1 = 4 places, enough for the two goods the
  // tests put on it. Clients get a single target point at (5, 0, 5).
  Shelf& MakeGoodsShelf(const std::string& name) {
    ItemHolderOptions options;
    options._rowNumber = 1;
    options._columnNumber = 4;
    options._layersNumber = 1;
    Shelf& shelf = MakeStation<Shelf>(name, {{5, 0, 5}});
    testing::SetEditorField(shelf, "_options", options);
    shelf.ShelfType = Item::ShelfType::Coca;
    return shelf;
  }

  // Reads the record from the store on each call rather than from live objects, so a check sees
  // only what has been saved by then.
  std::optional<PlayerData> Saved() { return ReadSavedRecord<PlayerData>("data_key", "test"); }
  // Empty both when nothing has been saved and when the record has no entry for `id`. The entry is
  // copied because `record` points into `data`, which ends with this call.
  std::optional<UnlockableItemData> SavedZone(int32_t id) {
    std::optional<PlayerData> data = Saved();
    if (!data) return std::nullopt;
    const UnlockableItemData* record = UnlockableItemData::FindById(data->UnlockableItemsData, id);
    return record ? std::optional<UnlockableItemData>(*record) : std::nullopt;
  }

  // Holds the zones in creation order, so `made[0]` is the first zone the callback made, whatever
  // its id is.
  std::vector<Zone> made;
  SaveSystem* save = nullptr;
  UIManager* display = nullptr;
  engine::GameObject* questButton = nullptr;
  engine::GameObject* mapButton = nullptr;
  Systems::Bootstrap* bootstrap = nullptr;
  // Set only by a test that puts a star system into its scene; null in the others.
  StarLevelSystem* stars = nullptr;
};

TEST_F(ZoneStoreTest, AFirstStartAppendsOneRecordPerZoneAndOpensTheDefaultOnes) {
  Cashier* desk = nullptr;
  Shelf* shelf = nullptr;
  int flushes = 0;
  Open([&] {
    desk = &MakeDesk("Desk");
    shelf = &MakeGoodsShelf("Shelf");
    MakeZone({.name = "DeskZone", .id = 1, .price = 50, .unlockedByDefault = true}, *desk);
    MakeZone({.name = "ShelfZone", .id = 2, .price = 80, .setZoneDefault = true}, *shelf);
    // Taken at the end of the callback, after the save system's Initialize and before the
    // bootstrap exists, so the difference below covers the start of the zones and not the setup.
    flushes = Store().FlushCount();
  });
  // Two zones without a record are appended, and two flushes are expected for them.
  EXPECT_EQ(Store().FlushCount() - flushes, 2);
  ASSERT_EQ(Saved()->UnlockableItemsData.size(), 2u);
  EXPECT_TRUE(SavedZone(1)->IsUnlocked);
  EXPECT_FALSE(SavedZone(2)->IsUnlocked);
  // A new record starts with the full price still to pay: 80 for the shelf zone, which its pad
  // shows as well.
  EXPECT_EQ(SavedZone(2)->MoneyRemain, 80);

  EXPECT_TRUE(desk->GetGameObject().ActiveSelf());
  // Only an opened station joins the game's lists. The desk is in, while the locked shelf is
  // hidden and absent from Shelves.
  EXPECT_THAT(game->CashRegisters(), ElementsAre(engine::Ref<Cashier>(desk)));
  EXPECT_FALSE(made[0].pad->GetGameObject().ActiveSelf());
  EXPECT_FALSE(shelf->GetGameObject().ActiveSelf());
  EXPECT_TRUE(made[1].pad->GetGameObject().ActiveSelf());
  EXPECT_EQ(made[1].pad->MoneyRemain(), 80);
  EXPECT_TRUE(game->Shelves().empty());
}

TEST_F(ZoneStoreTest, AZoneOpenedByAnotherShowsItsStationStaysUnboughtAndShowsNoPad) {
  // The record already holds zone 5 as bought, though no zone with that id is in the scene. Zone 6
  // must therefore open from the record alone.
  Store().SetString("data_key", R"({"UnlockableItemsData": [{"Id": 5, "IsUnlocked": true, "price": 10}]})");
  Cashier* desk = nullptr;
  Cashier* other = nullptr;
  Open([&] {
    desk = &MakeDesk("Desk");
    other = &MakeDesk("OtherDesk");
    MakeZone({.name = "Opened", .id = 6, .setZoneDefault = true, .idZoneDefendent = 5}, *desk);
    // Zone 8 is neither in the record nor in the scene, so zone 7 stays locked.
    MakeZone({.name = "Locked", .id = 7, .setZoneDefault = true, .idZoneDefendent = 8}, *other);
  });
  EXPECT_TRUE(desk->GetGameObject().ActiveSelf());
  EXPECT_THAT(game->CashRegisters(), ElementsAre(engine::Ref<Cashier>(desk)));
  // Opening through another zone shows and registers the station but is no purchase: the flag
  // stays false on the live zone and in the record.
  EXPECT_FALSE(made[0].zone->IsUnlocked);
  EXPECT_FALSE(SavedZone(6)->IsUnlocked);
  EXPECT_FALSE(made[0].pad->GetGameObject().ActiveSelf());
  EXPECT_FALSE(made[0].placeholder->ActiveSelf());
  // Its neighbour, opened by a zone not bought, is locked with its pad.
  EXPECT_FALSE(other->GetGameObject().ActiveSelf());
  EXPECT_TRUE(made[1].pad->GetGameObject().ActiveSelf());
}

TEST_F(ZoneStoreTest, APurchaseCountsOnceSavesTheRecordWithTheCountAndShowsTheNextPad) {
  Cashier* desk = nullptr;
  Shelf* shelf = nullptr;
  Open([&] {
    desk = &MakeDesk("Desk");
    shelf = &MakeGoodsShelf("Shelf");
    // The pad stays enabled from the scene load on, so its listeners keep their wake order.
    MakeZone({.name = "DeskZone", .id = 1, .setZoneDefault = true, .padObject = false}, *desk);
    // Without `setZoneDefault` this pad starts hidden. It appears only when the first zone's
    // purchase shows the zone set as its `_zoneAfterBuy`.
    MakeZone({.name = "ShelfZone", .id = 2}, *shelf);
    stars = &engine::GameObject::Create("Stars").AddComponent<StarLevelSystem>();
  });
  testing::SetEditorField(*made[0].zone, "_zoneAfterBuy", engine::Ref<ZonePurchase>(made[1].zone));
  // With this flag the zone's stars go into a queue instead of being added at the purchase, so the
  // count stays 0 until TriggerQueueStar runs.
  made[0].zone->delayCollectStar = true;
  made[1].zone->isHideStarLevel = true;
  EXPECT_FALSE(made[1].pad->GetGameObject().ActiveSelf());
  int spawnedRaised = 0;
  made[0].pad->Spawned += [&](GoodsHolder*) { ++spawnedRaised; };

  // Completes the purchase directly, with no player standing on the pad and no money paid in.
  made[0].pad->SpawnItemHolder();
  made[0].pad->SpawnItemHolder();  // a paid pad stays paid
  EXPECT_EQ(spawnedRaised, 1);
  Step(1);
  // The coordinator counted before the purchase hook wrote the record: both are on disk together.
  ASSERT_TRUE(Saved());
  EXPECT_TRUE(SavedZone(1)->IsUnlocked);
  // The saved progress is a list of purchase counts. One entry holding 1 shows that the second
  // SpawnItemHolder call was not counted.
  EXPECT_THAT(Saved()->PurchaseProgress, ElementsAre(1));
  EXPECT_THAT(game->CashRegisters(), ElementsAre(engine::Ref<Cashier>(desk)));
  EXPECT_TRUE(made[1].pad->GetGameObject().ActiveSelf());
  EXPECT_FALSE(made[0].pad->GetGameObject().ActiveSelf());

  // The zone's three stars wait for the queue; a zone that hides the star level grants none.
  EXPECT_EQ(stars->currentStars, 0);
  stars->TriggerQueueStar();
  EXPECT_EQ(stars->currentStars, 3);
  // This zone hides the star level, so triggering the queue again adds nothing and the total stays
  // at 3.
  made[1].pad->SpawnItemHolder();
  stars->TriggerQueueStar();
  EXPECT_EQ(stars->currentStars, 3);
}

TEST_F(ZoneStoreTest, APurchaseThenARestartRestoresTheStationsStateWithoutCountingOrRaisingAgain) {
  // Used before and after the restart so that both scenes are the same. The pointers are passed by
  // reference because the second Open creates new stations.
  auto build = [&](Cashier*& desk, Shelf*& shelf) {
    Open([&] {
      desk = &MakeDesk("Desk");
      shelf = &MakeGoodsShelf("Shelf");
      MakeZone({.name = "DeskZone", .id = 1, .setZoneDefault = true}, *desk);
      MakeZone({.name = "ShelfZone", .id = 2, .setZoneDefault = true}, *shelf);
      // The stations also need the link back to their zones, since the money and goods checked
      // after the restart come from the zones' records.
      desk->ZonePurchase = engine::Ref<ZonePurchase>(made[0].zone);
      testing::SetEditorField(*shelf, "_zonePurchase", engine::Ref<ZonePurchase>(made[1].zone));
    });
  };
  Cashier* desk = nullptr;
  Shelf* shelf = nullptr;
  build(desk, shelf);
  made[0].pad->SpawnItemHolder();
  made[1].pad->SpawnItemHolder();
  // Saves an amount of 21 lying in 3 bills; after the restart the desk must report MoneyReal 21
  // and three bills.
  made[0].zone->SaveMoney(21, 3);
  made[0].zone->OnAddClientCashier("Customer", Type::Coke);
  made[0].zone->OnAddClientCashier("Customer", Type::Pepsi);
  made[1].zone->GoodsChanged.Raise({Type::Pepsi, Type::Coke});
  made[1].zone->AddClientWaitAtShelf(1, 1);
  Store().Flush();  // the counter is stored without a flush of its own
  Step(1);
  EXPECT_THAT(Saved()->PurchaseProgress, ElementsAre(2));

  // The store is not cleared here, unlike in the tests that call DeleteAll, so the second scene
  // starts from the record written above.
  Restart();
  build(desk, shelf);
  int spawnedRaised = 0;
  // These listeners are added once Open has returned, so the count covers the raises from here on,
  // including the 64 frames stepped below.
  for (const Zone& z : made) z.pad->Spawned += [&](GoodsHolder*) { ++spawnedRaised; };
  EXPECT_TRUE(made[0].zone->IsUnlocked);
  EXPECT_TRUE(made[1].zone->IsUnlocked);
  EXPECT_TRUE(desk->GetGameObject().ActiveSelf());
  EXPECT_TRUE(shelf->GetGameObject().ActiveSelf());
  EXPECT_FALSE(made[0].pad->GetGameObject().ActiveSelf());
  EXPECT_EQ(desk->MoneyReal(), 21);
  EXPECT_EQ(desk->Monies().size(), 3u);
  EXPECT_EQ(shelf->GoodsCount(), 2);
  EXPECT_EQ(made[1].zone->NumClientWaitShelf(), 1);
  Step(64);
  EXPECT_EQ(spawner->Clients().size(), 3u);  // the one waiting at the shelf and the desk's line of two
  EXPECT_EQ(made[0].zone->ClientWaitAtCashiers().size(), 2u);
  EXPECT_EQ(spawnedRaised, 0);
  // Still 2, one for each purchase before the restart. Opening a zone from its record must not go
  // through the counting that a purchase does.
  EXPECT_EQ(game->PurchaseProgress, 2);
  EXPECT_THAT(game->Shelves(), ElementsAre(engine::Ref<Shelf>(shelf)));
}

TEST_F(ZoneStoreTest, AQuestMarkerWhoseButtonIsShownRunsNothingAfterThePurchase) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "button shown" : "button hidden");
    Restart();
    // Clears the record of the previous pass. Otherwise the quest zone would load as bought and
    // its pad would have no purchase left to make.
    Store().DeleteAll();
    Cashier* desk = nullptr;
    Shelf* shelf = nullptr;
    Open([&] {
      desk = &MakeDesk("Desk");
      shelf = &MakeGoodsShelf("Shelf");
      MakeZone({.name = "QuestZone",
                .id = 1,
                .setZoneDefault = true,
                .padExtras = [](engine::GameObject& pad) { pad.AddComponent<SetActiveBtnQuest>(); }},
               *desk);
      MakeZone({.name = "Next", .id = 2}, *shelf);
    });
    testing::SetEditorField(*made[0].zone, "_zoneAfterBuy", engine::Ref<ZonePurchase>(made[1].zone));
    EXPECT_TRUE(made[0].zone->HasActiveQuestBtn());
    // Selects the case. Starting hidden, the purchase leads to the shown button, one hint, the
    // next pad and the stored flag. Starting shown, none of these follow, so the next pad stays
    // hidden and the flag reads 0.
    questButton->SetActive(shown);
    std::vector<ButtonTutorialType> hints;
    vn::corelib::KEvent::AddListener(
        "SHOW_BUTTON_TUTORIAL",
        engine::Action<ButtonTutorialType, engine::ui::RectTransform*>(
            [&](ButtonTutorialType type, engine::ui::RectTransform*) { hints.push_back(type); }));
    made[0].pad->SpawnItemHolder();
    Step(70);  // a little over a second
    EXPECT_TRUE(questButton->ActiveSelf());
    // The hand hint points at the button it has just shown.
    EXPECT_EQ(hints.size(), shown ? 0u : 1u);
    if (!hints.empty()) {
      EXPECT_EQ(hints[0], ButtonTutorialType::DailyQuest);
    }
    EXPECT_EQ(made[1].pad->GetGameObject().ActiveSelf(), !shown);
    EXPECT_EQ(Store().GetInt("ShowBtnQuest"), shown ? 0 : 1);
  }
}

TEST_F(ZoneStoreTest, TheWorldMapButtonAppearsOneRealSecondAfterThePurchaseAlsoWhenTimeStands) {
  Cashier* desk = nullptr;
  Open([&] {
    desk = &MakeDesk("Desk");
    MakeZone({.name = "MapZone",
              .id = 1,
              .setZoneDefault = true,
              .padExtras = [](engine::GameObject& pad) { pad.AddComponent<SetActiveBtnMap>(); }},
             *desk);
  });
  // Scaled time no longer advances, so a wait measured in it would never end. Only a wait in real
  // time lets the button appear.
  runtime->GetTime().SetTimeScale(0.0f);
  made[0].pad->SpawnItemHolder();
  // The second must end between the 62nd and the 66th frame after the purchase: button and stored
  // flag are still unset here and both are set four frames later.
  Step(62);
  EXPECT_FALSE(mapButton->ActiveSelf());
  EXPECT_EQ(Store().GetInt("ShowButtonStore"), 0);
  Step(4);
  EXPECT_TRUE(mapButton->ActiveSelf());
  EXPECT_EQ(Store().GetInt("ShowButtonStore"), 1);
}

TEST_F(ZoneStoreTest, TheOpenAllCommandActsOnlyInADevelopmentBuildAndRegistersEachStationOnce) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "development build" : "release build");
    Restart();
    Store().DeleteAll();
    Velmorant::BuildTools::BuildSetting setting;
    setting._dev = dev;
    // Applied before Open, so the whole scene runs under the chosen build kind.
    Velmorant::BuildTools::BuildSetting::Apply(setting);
    Cashier* desk = nullptr;
    Shelf* shelf = nullptr;
    Open([&] {
      desk = &MakeDesk("Desk");
      shelf = &MakeGoodsShelf("Shelf");
      MakeZone({.name = "DeskZone", .id = 1, .setZoneDefault = true}, *desk);
      MakeZone({.name = "ShelfZone", .id = 2}, *shelf);
      testing::SetEditorField(*shelf, "_zonePurchase", engine::Ref<ZonePurchase>(made[1].zone));
    });
    // The zone is still locked, so the goods go into its record and not onto the shelf. They
    // appear when the command opens it, and the release pass leaves the shelf at 0.
    made[1].zone->GoodsChanged.Raise({Type::Coke, Type::Pepsi});
    bootstrap->CheatOpenZone();
    Step(1);
    EXPECT_EQ(made[0].zone->IsUnlocked, dev);
    // The command also opens a zone whose pad has not been shown yet, since this one was made
    // without `setZoneDefault`.
    EXPECT_EQ(made[1].zone->IsUnlocked, dev);
    EXPECT_EQ(Store().GetInt("TakeMoneyFreeFirst0"), dev ? 1 : 0);
    EXPECT_EQ(Store().GetInt("FillGarbageFirst0"), dev ? 1 : 0);
    // A size of 2 would mean that a station was registered twice, once by each of two paths that
    // open it.
    EXPECT_EQ(game->CashRegisters().size(), dev ? 1u : 0u);
    EXPECT_EQ(game->Shelves().size(), dev ? 1u : 0u);
    // Set up once: its two saved goods, not four.
    EXPECT_EQ(shelf->GoodsCount(), dev ? 2 : 0);
    if (dev) {
      EXPECT_TRUE(SavedZone(2)->IsUnlocked);
    }
  }
}

TEST_F(ZoneStoreTest, ThePadsReactionsOpenShowHideAndRecordWhatTheirPurchaseChanges) {
  Write("templates/PadSpark.template.json", R"({"objects": [{"name": "PadSpark"}]})");
  Cashier* unlocked = nullptr;
  Shelf* shown = nullptr;
  Cashier* bought = nullptr;
  engine::GameObject* sign = nullptr;
  Open([&] {
    unlocked = &MakeDesk("OtherDesk");
    shown = &MakeGoodsShelf("Shelf");
    bought = &MakeDesk("Desk");
    // The zone pointer is copied out of the returned reference at once, because the next MakeZone
    // may move the elements of `made`. The order here fixes the indexes below: 0 is Other, 1 is
    // Next and 2 is Paid.
    ZonePurchase* otherZone = MakeZone({.name = "Other", .id = 2, .withPad = false}, *unlocked).zone;
    ZonePurchase* nextZone = MakeZone({.name = "Next", .id = 3}, *shown).zone;
    sign = &engine::GameObject::Create("Sign");
    engine::GameObject* hidden = sign;
    MakeZone({.name = "Paid",
              .id = 1,
              .setZoneDefault = true,
              .padExtras =
                  [otherZone, nextZone, hidden](engine::GameObject& pad) {
                    // The pad already has its BuyZone when the extras run, so this lookup finds
                    // it.
                    BuyZone* area = pad.GetComponent<BuyZone>();
                    auto& unlock = pad.AddComponent<UnlockCommon>();
                    unlock._zonePurchase = engine::Ref<ZonePurchase>(otherZone);
                    unlock._buyZone = engine::Ref<BuyZone>(area);
                    pad.AddComponent<SetZoneOpenAfterBuy>()._zonePurchase =
                        engine::Ref<ZonePurchase>(nextZone);
                    auto& hide = pad.AddComponent<HideObjectAfterBuy>();
                    hide._buyZone = engine::Ref<BuyZone>(area);
                    hide._objNeedHide = engine::Ref<engine::GameObject>(hidden);
                    auto& effects = pad.AddComponent<BuyZoneEffects>();
                    effects._spawnEffect = engine::Resources::Load<engine::Template>("templates/PadSpark");
                    effects._offset = {0, 2, 0};
                    pad.GetTransform().SetPosition({4, 0, 4});
                  }},
             *bought);
    // Set here because the zone did not exist when the extras ran. It still happens inside the
    // builder, before the scene's components wake.
    made.back().pad->GetComponent<HideObjectAfterBuy>()->_zonePurchase =
        engine::Ref<ZonePurchase>(made.back().zone);
    bought->GetGameObject().AddComponent<SaveStatusDirty>()._zonePurchase =
        engine::Ref<ZonePurchase>(made.back().zone);
  });
  EXPECT_TRUE(sign->ActiveSelf());  // shown while its zone is locked
  EXPECT_FALSE(made[1].pad->GetGameObject().ActiveSelf());
  // Counted after the scene has settled and before the purchase, so the only new root object
  // expected later is the effect copy.
  const size_t roots = runtime->Scenes().ActiveScene().RootCount();

  made[2].pad->SpawnItemHolder();
  // This zone has no pad of its own; it is bought through the UnlockCommon on the paid zone's pad.
  EXPECT_TRUE(made[0].zone->IsUnlocked);
  EXPECT_TRUE(unlocked->GetGameObject().ActiveSelf());
  EXPECT_TRUE(made[1].pad->GetGameObject().ActiveSelf());
  EXPECT_FALSE(sign->ActiveSelf());
  EXPECT_EQ(runtime->Scenes().ActiveScene().RootCount(), roots + 1);  // the effect copy

  // Raised on the desk, which carries the SaveStatusDirty, and expected in the record of zone 1,
  // the zone that component was given.
  bought->TableDirty.Raise(true);
  Step(1);
  EXPECT_TRUE(SavedZone(1)->IsDirty);
  EXPECT_TRUE(SavedZone(2)->IsUnlocked);
}

TEST_F(ZoneStoreTest, TheWorldMapExitLoadsTheMapOnlyOnceItsButtonIsUnlocked) {
  Player* player = nullptr;
  Open([&] {
    engine::GameObject& exit = engine::GameObject::Create("Exit");
    // The box reaches 1 unit from the origin on each side. A player of radius 0.3 at x = 10 is
    // clear of it and one at the origin is inside.
    exit.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    exit.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    exit.AddComponent<ChangeLevel>();
    engine::GameObject& figure = engine::GameObject::Create("Player");
    figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    player = &figure.AddComponent<Player>();
    figure.GetTransform().SetPosition({10, 0, 0});
  });
  runtime->Scenes().AddToBuildList("WorldMap", "scenes/WorldMap");
  // An empty scene is enough, as the test only compares the path of the active scene.
  runtime->Scenes().Builders().Register("scenes/WorldMap", [] {});
  player->GetTransform().SetPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(runtime->Scenes().ActiveScene().Path(), "scenes/Store0");
  // The player has to leave before the flag is set, so that the next move counts as a fresh entry
  // into the trigger.
  player->GetTransform().SetPosition({10, 0, 0});
  Step(2);
  // The same key that is stored when the world-map button appears after a purchase.
  Store().SetInt("ShowButtonStore", 1);
  player->GetTransform().SetPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(runtime->Scenes().ActiveScene().Path(), "scenes/WorldMap");
}

// Marks where the last effect taken from its pool was put.
class ReceptionFxProbe : public engine::Behaviour {
 public:
  // Static because the probe is created from a template through the pool, so the test has no
  // pointer to it. The values outlive a restart, which is why `played` is reset by hand.
  static inline engine::Ref<engine::GameObject> last;
  static inline int played = 0;
  // Component types registered for templates need this hook; the probe has no fields to visit,
  // matching the empty `fields` in its template.
  template <class V>
  void VisitFields(V&) {}

 protected:
  // Runs whenever the object becomes active, so a copy that the pool hands out again is counted
  // too.
  void OnEnable() override {
    last = engine::Ref<engine::GameObject>(&GetGameObject());
    ++played;
  }
};

// A panel that only shows and hides.
class RoomTestPanel : public UIElement {
 protected:
  void OnShow() override {}
  void OnHide() override {}
};

TEST_F(ZoneStoreTest, TheRoomsOpenTheirPanelWhileThePlayerIsInsideAndTakeNoGoods) {
  RoomTestPanel* staffPanel = nullptr;
  RoomTestPanel* upgradePanel = nullptr;
  RoomHR* staffRoom = nullptr;
  RoomUpgrade* upgradeRoom = nullptr;
  Player* player = nullptr;
  Open([&] {
    staffPanel = &engine::GameObject::Create("PanelStaff").AddComponent<RoomTestPanel>();
    // Opened in advance, so the first visit to the staff room meets a panel that is already
    // showing.
    staffPanel->ShowElement();
    upgradePanel = &engine::GameObject::Create("PanelUpgrade").AddComponent<RoomTestPanel>();
    display->_panelStaff = engine::Ref<UIElement>(staffPanel);
    display->_panelUpgrade = engine::Ref<UIElement>(upgradePanel);
    staffRoom = &engine::GameObject::Create("StaffRoom").AddComponent<RoomHR>();
    upgradeRoom = &engine::GameObject::Create("UpgradeRoom").AddComponent<RoomUpgrade>();
    for (engine::GameObject* room : {&staffRoom->GetGameObject(), &upgradeRoom->GetGameObject()}) {
      room->AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
      room->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    }
    // The staff room stays at the origin and this one moves to x = 20. The player's resting place
    // at x = 10 is outside both boxes, which reach only 1 unit from their centres.
    upgradeRoom->GetTransform().SetPosition({20, 0, 0});
    engine::GameObject& figure = engine::GameObject::Create("Player");
    figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    player = &figure.AddComponent<Player>();
    figure.GetTransform().SetPosition({10, 0, 0});
  });
  auto walkTo = [&](engine::Vector3 position) {
    player->GetTransform().SetPosition(position);
    Step(2);
  };
  int staffChanges = 0;
  // Added after the panel was opened, so the count starts at 0. Entering with the panel open must
  // raise nothing, and leaving must raise one change.
  staffPanel->OnElementStateChanged += [&] { ++staffChanges; };
  walkTo({0, 0, 0});  // the staff panel was already open
  EXPECT_TRUE(staffPanel->IsShowed());
  EXPECT_EQ(staffChanges, 0);
  walkTo({10, 0, 0});
  EXPECT_FALSE(staffPanel->IsShowed());
  EXPECT_EQ(staffChanges, 1);
  walkTo({20, 0, 0});
  EXPECT_TRUE(upgradePanel->IsShowed());
  walkTo({10, 0, 0});
  EXPECT_FALSE(upgradePanel->IsShowed());

  // The two rooms refuse goods differently: the staff room answers with false and an empty list,
  // while the upgrade room throws, so a caller cannot treat them alike.
  EXPECT_FALSE(staffRoom->TryAddGoods(nullptr));
  EXPECT_TRUE(staffRoom->ClientTargetPoints().empty());
  EXPECT_FALSE(staffRoom->IsCheckPositionAvailable(nullptr));
  EXPECT_THROW(upgradeRoom->TryAddGoods(nullptr), NotImplementedError);
  EXPECT_THROW(upgradeRoom->ClientTargetPoints(), NotImplementedError);
}

TEST_F(ZoneStoreTest, ABoughtReceptionPlaysItsEffectAndItsDeskServesAloneAlsoAfterARestart) {
  Write(
      "templates/FX_Upgrade.template.json",
      R"({"objects": [{"name": "FX_Upgrade", "components": [{"type": "ReceptionFxProbe", "fields": {}}]}]})");
  auto build = [&](Cashier*& desk, Reception*& reception) {
    // Must come before the FX_Upgrade template is loaded, since the template refers to this type
    // by name. It is repeated on each build because a restart follows the first one.
    engine::ComponentTypes::Register<ReceptionFxProbe>("ReceptionFxProbe");
    Open([&] {
      desk = &MakeDesk("Desk");
      engine::GameObject& counter = engine::GameObject::Create("Reception");
      counter.GetTransform().SetPosition({3, 0, 1});
      reception = &counter.AddComponent<Reception>();
      MakeZone({.name = "DeskZone", .id = 1, .unlockedByDefault = true}, *desk);
      Cashier* served = desk;
      MakeZone({.name = "ReceptionZone",
                .id = 2,
                .setZoneDefault = true,
                .padExtras =
                    [served](engine::GameObject& pad) {
                      pad.AddComponent<SetHaveReception>().cashier = engine::Ref<Cashier>(served);
                    }},
               *reception);
      // Points at the desk's zone rather than the reception's own, so the flag is saved in record
      // 1 while the purchase itself is saved in record 2.
      made[1].pad->GetComponent<SetHaveReception>()->_zonePurchase = engine::Ref<ZonePurchase>(made[0].zone);
    });
    vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>("templates/FX_Upgrade"),
                                         {});
    // Reset last, so anything enabled while the scene was loading or the pool was being made is
    // left out of the count.
    ReceptionFxProbe::played = 0;
  };
  Cashier* desk = nullptr;
  Reception* reception = nullptr;
  build(desk, reception);
  EXPECT_FALSE(desk->isHaveReception);
  made[1].pad->SpawnItemHolder();
  EXPECT_EQ(ReceptionFxProbe::played, 1);
  ASSERT_TRUE(ReceptionFxProbe::last);
  // The reception stands at (3, 0, 1) and its effect is placed 0.1 above it.
  testing::ExpectNear(ReceptionFxProbe::last.Get()->GetTransform().Position(), {3, 0.1f, 1}, 1e-5f);
  EXPECT_TRUE(desk->isHaveReception);
  Step(1);
  EXPECT_TRUE(SavedZone(1)->IsHaveReception);
  EXPECT_TRUE(SavedZone(2)->IsUnlocked);

  Restart();
  build(desk, reception);
  Step(2);
  EXPECT_EQ(ReceptionFxProbe::played, 0);
  EXPECT_TRUE(reception->GetGameObject().ActiveSelf());
  // The desk's flag now comes from the record, as no purchase is made in this run and no effect is
  // played.
  EXPECT_TRUE(desk->isHaveReception);
}

}  // namespace
}  // namespace Kestrolane
