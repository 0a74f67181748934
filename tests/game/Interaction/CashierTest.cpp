/*
 * Takes a cashier desk through whole sales: a customer arrives at the payment point, the goods are
 * priced by the box or the table path, bills land one wait apart, and the desk then reports its
 * held money. The fixture records each report in `saves` together with the player's money at that
 * moment, and the tests use that list both to see that a payment is over and to check that no
 * money is lost. A sale needs a desk from MakeDesk, somebody working it through SetIsCashier, and
 * a customer sent by Arrive. Box sales also need ServeUntilPaid, which closes the box.
 */
#include "game/Interaction/Cashier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Box/Box.h"
#include "game/Client/Client.h"
#include "game/Config/CashierConfig.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/DailyQuestSystem.h"
#include "game/Wallet/Money.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/PayingCustomer.h"

namespace Kestrolane {
namespace {

using engine::Vector3;

// A desk on a 2 × 2 × 2 trigger at the origin with a line of `points` points (the payment point at
// the origin), bills of the "DeskBill" pool, boxes of the "DeskBox" template that grow in 1/8 s,
// bills 0.25 s apart, the player at (20, 0, 0) with 100 money, and customers that carry goods.
class CashierDeskTest : public testing::PlayerFigureTest {
 protected:
  static constexpr float kWait = 0.25f;

  CashierDeskTest() {
    Write("templates/DeskBill.template.json",
          R"({"objects": [{"name": "DeskBill", "components": [{"type": "Money", "fields": {}}]}]})");
    Write("templates/DeskBox.template.json",
          R"({"objects": [{"name": "DeskBox", "tag": "DeskBox", "components": [
      {"type": "Box", "fields": {"_mover": {"_duration": 0.05, "_delayBetweenGoodsMove": 0.1},
        "_options": {"_rowNumber": 2, "_columnNumber": 2, "_layersNumber": 2}}},
      {"type": "BoxAnimations", "fields": {"_durationScalingAmimation": 0.125}}]}]})");
    billTemplate = engine::Resources::Load<engine::Template>("templates/DeskBill");
    vn::corelib::KPool::CreatePrefabPool(billTemplate, {});
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    auto config = std::make_shared<CashierConfig>();
    // A wait of 0.25 s is 16 frames at the 64 frames a second these tests count with.
    config->TimeClientWaitAtCashier = kWait;
    game->CashierConfig = config;
    coordinator.SetActive(true);
    player = &MakePlayer();
    // Far outside the desk's trigger, so a test alone decides through SetIsCashier whether the
    // desk is worked.
    player->GetTransform().SetPosition({20, 0, 0});
    money->SetValue(100);
  }

  // Needs at least one point, since the first one also becomes the payment point.
  Cashier& MakeDesk(int points = 3) {
    engine::GameObject& object = engine::GameObject::Create("Desk");
    // Inactive until the line, the templates and the pile options are set, so the desk wakes fully
    // wired.
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    Cashier& desk = object.AddComponent<Cashier>();
    std::vector<engine::Ref<ClientTargetPoint>> line;
    for (int i = 0; i < points; ++i) {
      engine::GameObject& point = engine::GameObject::Create("Point");
      point.GetTransform().SetParent(&object.GetTransform());
      // Three points stand at z = 0, -3 and -6, with the first inside the trigger.
      point.GetTransform().SetPosition({0, 0, -3.0f * static_cast<float>(i)});
      line.emplace_back(&point.AddComponent<ClientTargetPoint>());
    }
    desk._clientWaitPoints = line;
    desk._paymentPoint = line[0];
    engine::GameObject& start = engine::GameObject::Create("PileStart");
    start.GetTransform().SetParent(&object.GetTransform());
    start.GetTransform().SetPosition({3, 0, 0});
    desk._moneyPositionOptions._rowNumber = 2;
    desk._moneyPositionOptions._columnNumber = 2;
    desk._moneyPositionOptions._layersNumber = 2;
    desk._moneyPositionOptions._rowStepX = 0.5f;
    desk._moneyPositionOptions._startItemPoint = engine::Ref<engine::GameObject>(&start);
    desk._boxTemplate = engine::Resources::Load<engine::Template>("templates/DeskBox");
    desk._moneyTemplate = billTemplate;
    // Subscribed before the desk is activated, so no report can be missed. The wallet is read
    // inside the handler because a later read would not show what it held when the desk saved.
    desk.MoneyInscrease += [this](int32_t held, int32_t bills) {
      saves.push_back({held, bills, money->Value()});
    };
    object.SetActive(true);
    Frames(1);
    return desk;
  }

  // A customer away from the desk carrying goods of these prices (eaten at a table or not).
  Client& MakeCustomer(const std::vector<int32_t>& prices, bool eatAtTable = false) {
    Client& client = testing::MakePayingCustomer(billTemplate);
    for (int32_t price : prices) {
      Goods& goods = engine::GameObject::Create("Goods").AddComponent<Goods>();
      goods.SetPrice(price);
      goods.IsEatAtTable = eatAtTable;
      client.Inventory()->TryAddGoods(&goods);
    }
    return client;
  }

  // The customer reaches the payment point of `desk` and walks into its trigger.
  void Arrive(Cashier& desk, Client& client) {
    // The target and the arrival are set before the move, so the customer already counts as having
    // arrived when the trigger notices it.
    client.СurrentTarget = engine::Ref<ITarget>(&desk);
    client.IsReachedTarget = true;
    desk._paymentPoint->SetModel(&client);
    client.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
  }

  // Closes the desk's box as its close clip would once packing starts; steps until the desk saves
  // a payment, at most `frames` frames.
  void ServeUntilPaid(Cashier& desk, int frames = 64 * 5, bool stopOnSave = true) {
    // Counted on entry, so payments recorded earlier do not end the wait. With `stopOnSave` false
    // all the frames run, which suits tests that expect no payment or where something else also
    // saves.
    const size_t before = saves.size();
    for (int i = 0; i < frames && (!stopOnSave || saves.size() == before); ++i) {
      // Looked up again on every frame because the box appears only once packing begins.
      if (engine::GameObject* object = engine::GameObject::FindWithTag("DeskBox")) {
        Box* box = object->GetComponent<Box>();
        // An empty box is left open: closing it before goods are inside would cut the packing
        // short.
        if (box != nullptr && !box->IsBoxClose && box->GoodsInBox().size() > 0) box->Close();
      }
      Frames(1);
    }
    (void)desk;
  }

  // A table with a single seat, enough for one customer to take the table path.
  Table& MakeTable() {
    engine::GameObject& object = engine::GameObject::Create("Table");
    object.SetActive(false);
    Table& table = object.AddComponent<Table>();
    engine::GameObject& seat = engine::GameObject::Create("Seat");
    seat.GetTransform().SetParent(&object.GetTransform());
    testing::SetEditorField(
        table, "_clientWaitPoints",
        std::vector<engine::Ref<ClientTargetPoint>>{&seat.AddComponent<ClientTargetPoint>()});
    object.SetActive(true);
    return table;
  }

  // Held money and wallet are taken at the same moment, so their sum can be checked for every
  // save.
  struct Save {
    int32_t held;
    int32_t bills;
    int32_t wallet;  // the player's money when the desk saved
  };

  std::shared_ptr<const engine::Template> billTemplate;
  Game* game = nullptr;
  Player* player = nullptr;
  std::vector<Save> saves;
};

// Box path 21 from the goods' prices, table path one unit a goods; a carted customer and a store
// without a free table take the box path.
TEST_F(CashierDeskTest, PricesOfTheBoxAndTablePaths) {
  struct Case {
    const char* name;
    bool eatAtTable;
    bool withTable;
    bool cart;
    int32_t price;
    bool boxed;
  };
  // The box path charges the goods' own prices, 5 + 7 + 9 = 21, and the table path one unit for
  // each of the three goods, 3. Goods eaten at a table lead to the table path only when a table is
  // there and the customer has no cart, so the last two rows fall back to 21.
  for (const Case& c :
       {Case{"box", false, true, false, 21, true}, Case{"table", true, true, false, 3, false},
        Case{"cart", true, true, true, 21, true}, Case{"no table", true, false, false, 21, true}}) {
    SCOPED_TRACE(c.name);
    saves.clear();
    Cashier& desk = MakeDesk();
    std::vector<engine::Ref<Table>> tables;
    if (c.withTable) tables.emplace_back(&MakeTable());
    desk.InitTable(tables, {});
    desk.SetIsCashier(true);
    Client& client = MakeCustomer({5, 7, 9}, c.eatAtTable);
    if (c.cart) client.typeClient = Client::TypeClient::Cart;
    int32_t paid = 0;
    // The handler refers to a local of this pass; the desk is destroyed before the pass ends, so
    // it cannot be called later.
    desk.ClientPaid += [&paid](Client*) { ++paid; };
    Arrive(desk, client);
    ServeUntilPaid(desk);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].held, c.price);
    // Three bills either way: the number of bills does not follow the price.
    EXPECT_EQ(saves[0].bills, 3);
    EXPECT_EQ(desk.MoneyReal(), c.price);
    EXPECT_EQ(desk.Monies().size(), 3u);
    EXPECT_EQ(paid, c.boxed ? 1 : 0);
    EXPECT_EQ(client.Inventory()->CarriedBox() != nullptr, c.boxed);
    // Clears the payment point, the customer and the desk, so the next case does not meet a second
    // desk at the origin. The frame at the end lets the destruction take effect.
    desk._paymentPoint->SetModel(nullptr);
    client.GetGameObject().SetActive(false);
    engine::Object::Destroy(&desk.GetGameObject());
    Frames(1);
  }
}

// Bills land at 0, T and 2T; the price and the save come together at 3T.
TEST_F(CashierDeskTest, ThePriceAndTheSaveComeWithTheLastWaitNotTheFirstBill) {
  Cashier& desk = MakeDesk();
  desk.SetIsCashier(true);
  Client& client = MakeCustomer({4}, true);
  desk.InitTable({engine::Ref<Table>(&MakeTable())}, {});
  Arrive(desk, client);
  // Waits for the first bill for at most a second, then measures the later ones from that frame.
  int frames = 0;
  while (desk.Monies().empty() && frames++ < 64) Frames(1);
  ASSERT_EQ(desk.Monies().size(), 1u);
  // A bill already lies on the desk while nothing is credited: the bills on show run ahead of the
  // held money.
  EXPECT_EQ(desk.MoneyReal(), 0);
  // 0.25 × 64 = 16 frames, one wait.
  Frames(static_cast<int>(kWait * 64));
  EXPECT_EQ(desk.Monies().size(), 2u);
  Frames(static_cast<int>(kWait * 64));
  EXPECT_EQ(desk.Monies().size(), 3u);
  EXPECT_TRUE(saves.empty());
  // One frame more than the wait, to allow for the frame on which the timer runs out.
  Frames(static_cast<int>(kWait * 64) + 1);
  ASSERT_EQ(saves.size(), 1u);
  // The goods cost 4, but the table path charges one unit for each, so one goods gives 1.
  EXPECT_EQ(desk.MoneyReal(), 1);
}

TEST_F(CashierDeskTest, EachSaleCountsOneForTheDailyQuestSell) {
  auto& questObject = engine::GameObject::Create("DailyQuestSystem");
  // Inactive until the quest pool is set, so the system starts with quests to pick from.
  questObject.SetActive(false);
  auto& quests = questObject.AddComponent<DailyQuestSystem>();
  auto pool = std::make_shared<DailyQuestConfig>();
  for (const char* name : {"Sell", "Carry", "CollectCash", "Unlock", "Hire"})
    pool->dailyQuestDatas.push_back({name, "amount", 10, 10, 5, 5});
  quests.dailyQuestConfig = pool;
  questObject.SetActive(true);
  // The coordinator reads the shown quest hint at its start.
  Store().SetInt("ShowTutorialDailyQuest", 1);
  game->alreadyShowBtnDailyQuest = true;
  Cashier& desk = MakeDesk();
  desk.SetIsCashier(true);
  Client& client = MakeCustomer({4}, true);
  desk.InitTable({engine::Ref<Table>(&MakeTable())}, {});
  Arrive(desk, client);
  // 64 frames outlast the three waits of 48 frames, so the sale is finished.
  Frames(64);
  EXPECT_EQ(Store().GetInt("QuestProgress_Sell"), 1);
  // Shows that the sale counts for its own quest and does not move another one.
  EXPECT_EQ(Store().GetInt("QuestProgress_Carry"), 0);
}

TEST_F(CashierDeskTest, NobodyWorkingTheDeskThenThePlayerStepsOnServedAtOnce) {
  Cashier& desk = MakeDesk();
  Client& client = MakeCustomer({2, 3});
  Arrive(desk, client);
  // Runs the full three seconds with nobody at the desk: the goods stay with the customer and no
  // box appears.
  ServeUntilPaid(desk, 64 * 3, false);
  EXPECT_EQ(client.Inventory()->ItemsCount(), 2);
  EXPECT_EQ(engine::GameObject::FindWithTag("DeskBox"), nullptr);
  // The customer is already standing in the trigger and does not enter it again, so the desk has
  // to pick up the waiting customer by itself.
  desk.SetIsCashier(true);
  ServeUntilPaid(desk);
  ASSERT_EQ(saves.size(), 1u);
  // The box path again: 2 + 3 = 5.
  EXPECT_EQ(saves[0].held, 5);
}

TEST_F(CashierDeskTest, TheFirstCustomerEverRaisesTheFirstSaleStepOnceInAllSessions) {
  Cashier& desk = MakeDesk();
  int raised = 0;
  desk.SellGoodFirst += [&raised] { ++raised; };
  for (int i = 0; i < 2; ++i) {
    Client& client = MakeCustomer({1});
    // Entering the trigger is enough here; the customer is given no target and nobody works the
    // desk.
    client.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    // Moved out again so the second customer walks into an empty trigger, as the first one did.
    client.GetTransform().SetPosition({10, 0, 10});
    Frames(2);
  }
  EXPECT_EQ(raised, 1);
  // The count above covers this session; the stored flag is what keeps the step from being raised
  // in later ones.
  EXPECT_EQ(Store().GetInt("SellGoodFirst"), 1);
}

// The collection pays the held money once even when the player steps off after 0.2 s, lowering
// the held money by each step; a payment arriving meanwhile stays held.
TEST_F(CashierDeskTest, ACollectionRunsToItsEndAndLeavesALatePaymentHeld) {
  Cashier& desk = MakeDesk();
  // Starts with 30 held as three bills, without a sale.
  desk.CreateMoney(30, 3);
  ASSERT_EQ(desk.Monies().size(), 3u);
  desk.EnterMoneyArea(engine::Ref<Player>(player));
  Frames(13);  // 0.2 s
  desk.ExitMoneyArea();
  desk.EnterMoneyArea(engine::Ref<Player>(player));  // a second entry starts nothing
  ASSERT_FALSE(saves.empty());
  // Each step moves money from the desk to the wallet, so 30 + 100 = 130 holds at every save: with
  // 20 still held the wallet has 110. This is checked before the next sale, which adds 8 to the
  // total.
  for (const Save& save : saves) EXPECT_EQ(save.held + save.wallet, 130);
  Client& client = MakeCustomer({8});
  desk.SetIsCashier(true);
  Arrive(desk, client);
  // Does not stop on a save, because the collection still running saves too and would end the wait
  // before the payment arrives.
  ServeUntilPaid(desk, 64 * 3, false);
  EXPECT_EQ(money->Value(), 130);
  // The late 8 stays at the desk: the collection takes only the 30 that were held when it began.
  EXPECT_EQ(desk.MoneyReal(), 8);
  EXPECT_FALSE(desk.IsCollecting());
}

}  // namespace
}  // namespace Kestrolane
