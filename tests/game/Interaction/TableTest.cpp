/*
 * Plays out a table's whole cycle frame by frame: customers eat, seats pay, garbage makes the
 * table dirty, and the player clears it and picks up the money. The tests place the player or the
 * customers, step 1/64 s frames, then compare the table's own state with what the station fixture
 * recorded in `saves` and `dirt`. Tests that loop over cases share one player and those recorders,
 * so each round clears them and destroys its table before the next. The last test needs no scene
 * and checks the bill layout rule alone.
 */
#include "game/Interaction/Table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Config/TableConfig.h"
#include "game/Interaction/MoneyAreaTable.h"
#include "game/Interaction/MoneyPile.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/Wallet/Money.h"
#include "tests/game/Interaction/FoodStationFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// Tables of the station fixture: food eaten in 0.5 s, garbage collected in 1 s, 4 per seat at a
// table and 2 at a chair, a 2 × 2 food grid, and the green cup's garbage "TableTrashGreen".
class TableStationTest : public testing::FoodStationTest {
 protected:
  // Config() runs before any part of this class is constructed, which is why it is static and
  // touches no members.
  TableStationTest() : FoodStationTest(Config()) {
    Write(
        "templates/TableTrashGreen.template.json",
        R"({"objects": [{"name": "TableTrashGreen", "components": [{"type": "Goods", "fields": {"_shelfType": 4, "_itemType": 39}}]}]})");
  }

  static std::shared_ptr<TableConfig> Config() {
    auto config = std::make_shared<TableConfig>();
    config->TimeEat = 0.5f;
    config->TimeCollectGarbage = 1.0f;
    config->MoneyAtTable = 4;
    config->MoneyAtChair = 2;
    return config;
  }

  Table& MakeTable(bool isTable = true) {
    return MakeStation<Table>("Table", [isTable](Table& table) {
      // A flight of 0.05 s is a little over three frames, short enough to fit inside the slack
      // that the frame counts below leave.
      testing::SetEditorField(table.Mover(), "_duration", 0.05f);
      table._options._rowNumber = 2;
      table._options._columnNumber = 2;
      // Only the middle cup slot holds a template, so a test that leaves cup garbage has to use
      // the green cup.
      table._arrTrashCup = {nullptr, engine::Resources::Load<engine::Template>("templates/TableTrashGreen"),
                            nullptr};
      table.isTable = isTable;
    });
  }

  // Garbage pieces, each carried by a goods of that shelf type.
  Goods& Piece(Item::ShelfType type = Item::ShelfType::Trash) {
    Goods& goods = engine::GameObject::Create("Carried").AddComponent<Goods>();
    goods.SetShelfType(type);
    return goods;
  }
};

// The case's last item decides the garbage: a green cup leaves its own kind of trash, a Coke the
// default one. Price depends on `isTable`, 4 per seat at a table and 2 at a chair.
TEST_F(TableStationTest, AMealIsEatenItemByItemThenEverySeatPaysAndTheTableIsLeftDirty) {
  struct Case {
    bool isTable;
    int32_t price;
    Item::ItemType last;
    Item::ItemType garbage;
  };
  for (const Case& c : {Case{true, 4, Item::ItemType::FrosterGreen, Item::ItemType::TrashCupGreen},
                        Case{false, 2, Item::ItemType::Coke, Item::ItemType::TrashDefault}}) {
    saves.clear();
    dirt.clear();
    Table& table = MakeTable(c.isTable);
    // This customer has no food but holds the second seat, so the payment below covers two seats
    // although one customer ate.
    Client& waiting = MakeCustomer({});
    table.ClientTargetPoints()[1]->SetModel(&waiting);
    // The customer's top item is put down first and eaten last.
    Client& eater = MakeCustomer({Item::ItemType::Coke, Item::ItemType::Coke, c.last});
    Sit(table, eater, 0);
    // 16 frames are 0.25 s, enough for three items put down at 0, 0.1 and 0.2 s, and well short of
    // the 0.5 s at which the first is eaten.
    Frames(16);  // 0.1 s between items
    EXPECT_EQ(table.Foods().size(), 3u) << c.isTable;
    EXPECT_EQ(eater.Inventory()->ItemsCount(), 0);
    // Three items, 0.5 s each, counted from the first one put down.
    Frames(64 * 3 / 2 - 16 + 2);
    // 98 frames have passed since the customer sat down. Three meals of 0.5 s take 96, so this
    // looks just after the last bite and before any payment is saved.
    EXPECT_EQ(table.Foods().size(), 0u);
    EXPECT_EQ(table.Garbage().size(), 1u);
    ASSERT_FALSE(table.Garbage().empty());
    EXPECT_EQ(table.Garbage()[0]->GetItemType(), c.garbage) << static_cast<int>(c.last);
    EXPECT_FALSE(table.IsAvailable());
    EXPECT_TRUE(saves.empty()) << "the price lands with the third bill";
    Frames(24);
    ASSERT_EQ(saves.size(), 2u) << c.isTable;
    // The second save holds both seats together: 2 × 4 = 8 at a table, 2 × 2 = 4 at a chair, with
    // three bills for each seat.
    EXPECT_EQ(saves[1].held, 2 * c.price);
    EXPECT_EQ(saves[1].bills, 6);
    EXPECT_EQ(table.Monies().size(), 6u);
    EXPECT_EQ(dirt, (std::vector<bool>{true, true}));
    // Both seats free again, still never chosen while dirty.
    table.ClientTargetPoints()[0]->SetModel(nullptr);
    table.ClientTargetPoints()[1]->SetModel(nullptr);
    // With the seats empty, the garbage is the one thing left that can keep the table from being
    // chosen.
    EXPECT_FALSE(table.IsAvailable());
    engine::Object::Destroy(table.GetGameObject());
    Frames(1);
  }
}

// Each round dirties a fresh table, gives the player one kind of load and stands them at the
// table. A refused load must keep the timer at zero, not merely delay the collection.
TEST_F(TableStationTest, GarbageIsTimedOffOnlyWithAnEmptyOrGarbageTopAndNoCarts) {
  struct Case {
    const char* what;
    int carried;  // 0 none, 1 goods, 2 garbage, 3 a cart
    bool collected;
  };
  for (const Case& c : {Case{"empty", 0, true}, Case{"goods on top", 1, false},
                        Case{"garbage on top", 2, true}, Case{"carts", 3, false}}) {
    dirt.clear();
    // The player outlives the round, so what the previous case put on the stack has to go first.
    player->Inventory()->ResetInventory();
    Table& table = MakeTable();
    // This lays garbage without adding to `dirt`, which is why the refused cases expect an empty
    // list and the collected ones a single false.
    table.SetStatusDirty(Item::ItemType::Coke);
    if (c.carried == 1) player->Inventory()->TryAddGoods(&Piece(Item::ShelfType::None));
    if (c.carried == 2) player->Inventory()->TryAddGoods(&Piece());
    if (c.carried == 3) player->ManagerCart()->TryAddGoods(&Piece(Item::ShelfType::Cart));
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(32);
    // 32 frames are 0.5 s, half of the 1 s collection time. The tolerance of 0.05 s allows about
    // three frames for the contact to register.
    EXPECT_NEAR(table.CollectTimer(), c.collected ? 0.5f : 0.0f, 0.05f) << c.what;
    // 72 frames in total are 1.125 s, past the full collection time.
    Frames(40);
    EXPECT_EQ(table.Garbage().empty(), c.collected) << c.what;
    EXPECT_EQ(dirt, c.collected ? std::vector<bool>{false} : std::vector<bool>{}) << c.what;
    player->GetTransform().SetPosition({20, 0, 0});
    // The cart is held by ManagerCart, not by the inventory that the next round resets, so it is
    // taken off here.
    if (c.carried == 3) player->ManagerCart()->RemoveGoods(player->ManagerCart()->GetGoods());
    engine::Object::Destroy(table.GetGameObject());
    Frames(1);
  }
}

// Two pieces are on the table and two on the stack, which ends at three: one piece is taken and
// the other refused.
TEST_F(TableStationTest, AStackWithRoomForOneTakesOneAndTheTableStaysDirtyUntilTheNextEntry) {
  Table& table = MakeTable();
  table.SetStatusDirty(Item::ItemType::Coke);
  table.SetStatusDirty(Item::ItemType::Coke);
  player->Inventory()->TryAddGoods(&Piece());
  player->Inventory()->TryAddGoods(&Piece());
  int firsts = 0;
  table.CollectTrashFirst += [&firsts] { ++firsts; };
  player->GetTransform().SetPosition({0, 0, 0});
  // 64 frames run the 1 s timer out and 16 more let the pieces move.
  Frames(64 + 16);
  EXPECT_EQ(table.Garbage().size(), 1u);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 3);
  EXPECT_TRUE(dirt.empty()) << "a refused piece keeps the table saved dirty";
  EXPECT_EQ(firsts, 1);

  // Staying on brings no second collection; stepping out and in, with room, does.
  player->Inventory()->RemoveAndDestroy(player->Inventory()->Items().back().Get());
  // 1.5 s is longer than a whole collection, so a timer that restarted by itself would have
  // emptied the table by now.
  Frames(96);
  EXPECT_EQ(table.Garbage().size(), 1u);
  player->GetTransform().SetPosition({20, 0, 0});
  // The player has to be seen outside the table for at least a frame, or the return would not
  // count as a new entry.
  Frames(2);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(64 + 16);
  EXPECT_TRUE(table.Garbage().empty());
  EXPECT_EQ(dirt, std::vector<bool>{false});
  // The second collection finished as well, yet the event was raised for the first one only.
  EXPECT_EQ(firsts, 1);
  // The bin reads this same key before it shows its next pad, so renaming it here alone would
  // break that link.
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("CollectTrashFirst0"), 1);
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("CleanUpGarbageFirst"), 1);
}

// Each garbage piece the player takes counts one for the daily quest "CollectTrash".
TEST_F(TableStationTest, EachGarbagePieceTakenCountsOneForTheDailyQuestCollectTrash) {
  auto& questObject = engine::GameObject::Create("DailyQuestSystem");
  // The object stays inactive until its config is set, so the quest system does not start without
  // its quests.
  questObject.SetActive(false);
  auto& quests = questObject.AddComponent<DailyQuestSystem>();
  auto pool = std::make_shared<DailyQuestConfig>();
  for (const char* name : {"CollectTrash", "Sell", "Carry", "CollectCash", "Unlock"})
    pool->dailyQuestDatas.push_back({name, "amount", 10, 10, 5, 5});
  quests.dailyQuestConfig = pool;
  questObject.SetActive(true);
  engine::Runtime::Current().Preferences().SetInt("ShowTutorialDailyQuest", 1);
  Table& table = MakeTable();
  table.SetStatusDirty(Item::ItemType::Coke);
  table.SetStatusDirty(Item::ItemType::Coke);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(64 + 16);
  ASSERT_TRUE(table.Garbage().empty());
  // Both pieces went in one collection, so a count of 2 shows that pieces are counted, not
  // collections. Sell stays at 0 to show that the progress reaches its own quest alone.
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("QuestProgress_CollectTrash"), 2);
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("QuestProgress_Sell"), 0);
}

// Leaving and coming back in mid-collection must neither cancel the running one nor start a
// second. The total of 12 would be short in the first case and could reach 24 in the second.
TEST_F(TableStationTest, ACollectionStartedRunsToItsEndAndCreditsTheHeldMoneyOnce) {
  Table& table = MakeTable();
  table.CreateMoney(12, 3);
  EXPECT_EQ(table.Monies().size(), 3u);
  table.EnterMoneyArea(engine::Ref<Player>(player));
  Frames(13);  // 0.2 s
  table.ExitMoneyArea();
  table.EnterMoneyArea(engine::Ref<Player>(player));
  Frames(64);
  EXPECT_EQ(money->Value(), 12);
  EXPECT_EQ(table.MoneyReal(), 0);
  EXPECT_FALSE(table.IsCollecting());
  ASSERT_FALSE(saves.empty());
  // The last save must record the emptied pile, or a reload would hand out the same money again.
  EXPECT_EQ(saves.back().held, 0);
  EXPECT_EQ(saves.back().bills, 0);
}

// Buying goes through OnSpawned and restoring through OpenZone. Both must add the table to the
// game's list, in the order of the calls.
TEST_F(TableStationTest, ABoughtOrRestoredTableIsRegisteredAndADirtyRestoreGetsOnePieceOfItsKind) {
  Table& bought = MakeTable();
  Table& restored = MakeTable();
  game->OnSpawned(&bought);
  game->OpenZone(&restored);
  ASSERT_EQ(game->Tables().size(), 2u);
  EXPECT_EQ(game->Tables()[0].Get(), &bought);
  EXPECT_EQ(game->Tables()[1].Get(), &restored);
  restored.SetStatusDirty(Item::ItemType::FrosterGreen);
  ASSERT_EQ(restored.Garbage().size(), 1u);
  EXPECT_EQ(restored.Garbage()[0]->GetItemType(), Item::ItemType::TrashCupGreen);
  EXPECT_FALSE(restored.IsAvailable());
  // Dirt belongs to a single table: the neighbour can still be chosen.
  EXPECT_TRUE(bought.IsAvailable());
}

TEST_F(TableStationTest, TheMoneyAreaStartsTheTablesCollectionAndLeavingStopsNothing) {
  Table& table = MakeTable();
  // 5 does not divide evenly between 2 bills, so the full 5 credited below also shows that no
  // remainder is lost.
  table.CreateMoney(5, 2);
  engine::GameObject& area = engine::GameObject::Create("TableMoneyArea");
  // Inactive until the collider and the table reference are in place, so the area never runs
  // without its table.
  area.SetActive(false);
  area.GetTransform().SetPosition({5, 0, 0});
  area.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
  area.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  area.AddComponent<MoneyAreaTable>()._table = engine::Ref<Table>(&table);
  area.SetActive(true);
  player->GetTransform().SetPosition({5, 0, 0});
  // Two frames are enough for the contact to start the collection but not to finish it, so the
  // player leaves while it is still running.
  Frames(2);
  EXPECT_TRUE(table.IsCollecting());
  player->GetTransform().SetPosition({20, 0, 0});
  Frames(64);
  EXPECT_EQ(money->Value(), 5);
  EXPECT_EQ(table.MoneyReal(), 0);
}

// Two rows of three columns make 6 bills a layer. Bill n + 1 goes to layer n / 6 while that is no
// more than `_layersNumber`; beyond it, the place is worked out from the previous bill instead.
TEST(TablePileRuleTest, LayersStopAtTheLayerCountAndRowsGoOnAboveThem) {
  ItemHolderOptions options;
  options._rowNumber = 2;
  options._columnNumber = 3;
  options._layersNumber = 2;
  options._rowStepX = 1.0f;
  options._layerStepY = 0.5f;
  options._columnStep = {0, 0, 1};
  const engine::Vector3 start{0, 0, 0};
  std::vector<engine::Vector3> places;
  engine::Vector3 top = start;
  // `n` is the number of bills already lying, and each result is passed back in as the top, which
  // the rule needs once the layers run out.
  for (int64_t n = 0; n < 19; ++n) {
    top = MoneyPile::NextPositionNeverFull(options, n, top, start);
    places.push_back(top);
  }
  const float layer = options.LayerStepY();
  EXPECT_EQ(places[6].x, 0.0f);  // bill 7 starts layer 1
  EXPECT_EQ(places[6].y, layer);
  // 12 / 6 = 2 equals the layer count and is still allowed, so the pile has a ground layer and two
  // more above it.
  EXPECT_EQ(places[12].y, 2 * layer);  // bill 13 starts layer 2
  EXPECT_EQ(places[12].z, 0.0f);
  // bill 19: 18 / 6 = 3 is larger than 2 layers, so a new row on top of bill 18.
  EXPECT_EQ(places[18].x, 0.0f);
  EXPECT_EQ(places[18].y, places[17].y + options.ColumnStep().y);
  EXPECT_EQ(places[18].z, places[17].z + options.ColumnStep().z);
}

}  // namespace
}  // namespace Kestrolane
