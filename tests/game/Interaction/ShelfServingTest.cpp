/*
 * Serves customers at a shelf and follows them to a desk, a table or the exit, first for plain
 * goods and then for a drink machine's cups. The first fixture builds the game, spawner, customer
 * pool and zone; MakeShelf, Stock, MakeCustomer and Arrive are then called in that order. The zone
 * carries the state that outlives a shelf, namely the goods list and the count of waiting
 * customers, so many tests check it next to the shelf. The second fixture adds a Froster to such a
 * shelf, with cup points, a money pile and tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/ActionList.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Config/GameConfig.h"
#include "game/Config/TableConfig.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/Wallet/Money.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using Type = Item::ItemType;

// A shelf on a 2 × 2 × 2 trigger at the origin with one row of goods cells and customer points
// inside the trigger, customers of the "ShelfCustomer" pool (a 0.3 sphere and a stack of 10),
// goods of the "ShelfCola" template, T = 1 s and d = 0.1 s (the mover's default).
class ShelfServingTest : public testing::PlayerFigureTest {
 protected:
  // This is the T of the timing comments; 64 frames make one second, so a pause of T lasts 64
  // frames.
  static constexpr float kPause = 1.0f;

  // The world components are registered before the templates are loaded, because the customer
  // template names a SphereCollider. The pool is made before any shelf, as a shelf may take saved
  // customers from it as soon as it is set up.
  ShelfServingTest() {
    engine::RegisterWorldComponents();
    Write(
        "templates/ShelfCola.template.json",
        R"({"objects": [{"name": "ShelfCola", "components": [{"type": "Goods", "fields": {"_itemType": 1, "_price": 4}}]}]})");
    Write("templates/ShelfCustomer.template.json",
          R"({"objects": [{"id": 1, "name": "ShelfCustomer", "components": [
        {"id": 2, "type": "SphereCollider", "fields": {"radius": 0.3}},
        {"id": 3, "type": "Inventory", "fields": {"_capacity": 10, "_itemsHolder": {"ref": 10}}},
        {"id": 4, "type": "Client", "fields": {"_maxNumberOfOneGoods": 1}}],
      "children": [{"id": 10, "name": "Items", "position": [0, 1, 0]}]}]})");
    goodsTemplate = engine::Resources::Load<engine::Template>("templates/ShelfCola");
    customerTemplate = engine::Resources::Load<engine::Template>("templates/ShelfCustomer");
    // The fatal assertions cannot be used in a constructor, so a failed load is reported here with
    // the logged errors.
    EXPECT_TRUE(goodsTemplate && customerTemplate)
        << ::testing::PrintToString(Messages(engine::LogLevel::Error));
    vn::corelib::KPool::CreatePrefabPool(customerTemplate, {});
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    // The game and the spawner refer to each other's set-up, so both stay inactive until the
    // config, the goods, the customer templates and the spawner reference are in place.
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    auto config = std::make_shared<GameConfig>();
    config->TimeClientWaitAtShelf = kPause;
    game->GameConfig = config;
    game->ListAllGoods = {goodsTemplate};
    engine::GameObject& exit = engine::GameObject::Create("Spawner");
    exit.SetActive(false);
    spawner = &exit.AddComponent<ClientSpawner>();
    testing::SetEditorField(*spawner, "_templates",
                            std::vector<std::shared_ptr<const engine::Template>>{customerTemplate});
    testing::SetEditorField(*game, "_clientSpawner", engine::Ref<ClientSpawner>(spawner));
    coordinator.SetActive(true);
    exit.SetActive(true);
    zone = &engine::GameObject::Create("ShelfZone").AddComponent<ZonePurchase>();
  }

  // The shelf is active before InitCashier and InitShelf are called. InitShelf brings back
  // customers saved in the zone, so a test that wants some must add them to the zone before this
  // call.
  Shelf& MakeShelf(int points = 2, int32_t cells = 3) {
    engine::GameObject& object = engine::GameObject::Create("Shelf");
    object.SetActive(false);
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize({2, 2, 2});
    trigger.SetIsTrigger(true);
    Shelf& shelf = object.AddComponent<Shelf>();
    ItemHolderOptions options;
    options._rowNumber = 1;
    options._columnNumber = cells;
    options._layersNumber = 1;
    testing::SetEditorField(shelf, "_options", options);
    std::vector<engine::Ref<ClientTargetPoint>> line;
    for (int i = 0; i < points; ++i) {
      engine::GameObject& point = engine::GameObject::Create("ShelfPoint");
      point.GetTransform().SetParent(&object.GetTransform());
      // The points start at x = -0.75 and lie 0.5 apart, so four of them end at 0.75, still within
      // the trigger's reach of 1.
      point.GetTransform().SetPosition({-0.75f + 0.5f * static_cast<float>(i), 0, 0.5f});
      line.emplace_back(&point.AddComponent<ClientTargetPoint>());
    }
    testing::SetEditorField(shelf, "_clientWaitPoints", line);
    testing::SetEditorField(shelf, "_prefab", goodsTemplate);
    testing::SetEditorField(shelf, "_zonePurchase", engine::Ref<ZonePurchase>(zone));
    object.SetActive(true);
    // The desk list is empty here, so a served customer has no desk to go to. A test about desks
    // calls InitCashier again with its own list.
    shelf.InitCashier(std::make_shared<std::vector<engine::Ref<Cashier>>>(), spawner);
    shelf.InitShelf();
    return shelf;
  }

  // A desk of `points` line points in its own zone, away from the shelf.
  engine::Ref<Cashier> MakeDesk(int points) {
    engine::GameObject& object = engine::GameObject::Create("ShelfDesk");
    Cashier& desk = object.AddComponent<Cashier>();
    for (int i = 0; i < points; ++i)
      desk._clientWaitPoints.emplace_back(
          &engine::GameObject::Create("DeskPoint").AddComponent<ClientTargetPoint>());
    // The desk's own zone keeps its line apart from the shelf's count of waiting customers.
    desk.ZonePurchase =
        engine::Ref<ZonePurchase>(&engine::GameObject::Create("DeskZone").AddComponent<ZonePurchase>());
    return engine::Ref<Cashier>(&desk);
  }

  // `count` goods put on the shelf and left to land.
  void Stock(Shelf& shelf, int count) {
    for (int i = 0; i < count; ++i) {
      Goods* goods = engine::Instantiate(*goodsTemplate).GetComponent<Goods>();
      ASSERT_TRUE(shelf.TryAddGoods(goods));
    }
    // This is a quarter of a second.
    Frames(16);
  }

  // A customer off the shelf whose list wants `needed` of the shelf's goods.
  Client& MakeCustomer(Shelf& shelf, int32_t needed) {
    Client* client = vn::corelib::KPool::Get<Client>("ShelfCustomer");
    EXPECT_NE(client, nullptr);
    client->GetTransform().SetPosition({10, 0, 10});
    testing::SetEditorField(*client, "_maxNumberOfOneGoods", needed);
    int32_t wanted = 0;
    // Init draws the shopping list anew each time, so it is repeated until the list holds exactly
    // the wanted number of the shelf's goods. The 64 tries bound the loop, and the check after it
    // reports a draw that did not succeed.
    for (int draw = 0; draw < 64 && wanted != needed; ++draw) {
      client->Init({engine::Ref<ITarget>(&shelf)});
      client->CheckGoodsInList(shelf.Prefab(), wanted);
    }
    EXPECT_EQ(wanted, needed);
    return *client;
  }

  // The customer stands at the shelf: it has reached its point and is inside the trigger.
  void Arrive(Client& client) {
    // The flag is set before the move, so that the trigger contact already finds a customer that
    // has reached its point.
    client.IsReachedTarget = true;
    client.GetTransform().SetPosition({0, 0, 0.5f});
    Frames(1);
  }
  void Leave(Client& client) {
    client.GetTransform().SetPosition({10, 0, 10});
    Frames(2);  // a frame may hold no physics step
  }

  int32_t Carried(const Client& client) const { return client.Inventory()->ItemsCount(); }
  float Now() const { return runtime->GetTime().TimeSinceStart(); }

  std::shared_ptr<const engine::Template> goodsTemplate;
  std::shared_ptr<const engine::Template> customerTemplate;
  Game* game = nullptr;
  ClientSpawner* spawner = nullptr;
  ZonePurchase* zone = nullptr;
};

// The first goods 2T after arriving, each further one d + 2T after the previous; every wait may end
// up to a frame late.
TEST_F(ShelfServingTest, GoodsComeAtTwoThenFourPointOneThenSixPointTwoSeconds) {
  Shelf& shelf = MakeShelf();
  Stock(shelf, 3);
  Client& client = MakeCustomer(shelf, 3);
  const float arrived = Now();
  Arrive(client);
  EXPECT_THAT(shelf.listClients, ElementsAre(engine::Ref<Client>(&client)));
  EXPECT_EQ(zone->NumClientWaitShelf(), 1);
  std::vector<float> times;
  // The loop ends with the third goods or after 8 s, so a shelf that stops serving fails the size
  // check below and does not hang the test.
  for (int frame = 0; frame < 64 * 8 && times.size() < 3; ++frame) {
    Frames(1);
    // A time is stored only in a frame where the stack has grown beyond the times stored so far,
    // so each entry is the moment one goods was taken.
    if (Carried(client) > static_cast<int32_t>(times.size())) times.push_back(Now() - arrived);
  }
  ASSERT_EQ(times.size(), 3u);
  // With T = 1 and d = 0.1 these are 2T = 2.0, then 2.0 + 0.1 + 2.0 = 4.1, then 4.1 + 2.1 = 6.2.
  const float expected[] = {2.0f, 4.1f, 6.2f};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(times[i], expected[i] - 1e-4f);
    // The allowed delay grows with each goods, as late frames add up: 4 frames for the first, 7
    // for the second and 10 for the third.
    EXPECT_LE(times[i], expected[i] + static_cast<float>(3 * (i + 1) + 1) * testing::kFrame);
  }
  EXPECT_TRUE(shelf.IsEmpty());
  EXPECT_TRUE(shelf.IsCheckPositionAvailable(nullptr));
  // Served: the waiting count drops once; no desk qualifies, so it stays registered at the shelf.
  EXPECT_EQ(zone->NumClientWaitShelf(), 0);
  // The zone's goods list follows the shelf, so it is empty once the last goods has gone.
  EXPECT_TRUE(zone->GoodsListItemType().empty());
}

// A served customer waits at the shelf while no desk has more than 3 free line points; a desk
// added to the shared list later is seen, told of the customer's goods and becomes its station.
TEST_F(ShelfServingTest, AServedCustomerGoesToTheFirstDeskWithMoreThanThreeFreePoints) {
  // The shelf and the test hold the same list through a shared pointer; that is why a desk pushed
  // later is seen without a second InitCashier.
  auto desks = std::make_shared<std::vector<engine::Ref<Cashier>>>();
  desks->push_back(MakeDesk(3));
  Shelf& shelf = MakeShelf();
  shelf.InitCashier(desks, spawner);
  Stock(shelf, 1);
  Client& client = MakeCustomer(shelf, 1);
  Arrive(client);
  // The goods is taken after 2 s, which leaves about a second in which the desk with 3 points is
  // refused again and again.
  Frames(64 * 3);
  EXPECT_EQ(Carried(client), 1);
  EXPECT_EQ(client.СurrentTarget.Get(), static_cast<ITarget*>(&shelf));
  EXPECT_TRUE(desks->front()->ZonePurchase->ClientWaitAtCashiers().empty());

  const engine::Ref<Cashier> open = MakeDesk(4);
  desks->push_back(open);
  // One frame is enough, because the waiting customer's search for a desk is repeated each frame.
  Frames(1);
  EXPECT_EQ(client.СurrentTarget.Get(), static_cast<ITarget*>(open.Get()));
  // With the desk as its station, the customer has just the exit left in its list.
  EXPECT_THAT(client.Targets(), ElementsAre(engine::Ref<ITarget>(spawner)));
  const std::vector<ClientWaitAtCashier>& line = open->ZonePurchase->ClientWaitAtCashiers();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(line[0].Name, "ShelfCustomer");
  // The template's item type 1 is Type::Pepsi, although the template is called ShelfCola.
  EXPECT_EQ(line[0].Type, Type::Pepsi);
}

// A desk of 4 points has more than 3 free points only while its line is empty: a second served
// customer stays at the shelf while the first holds a line point, and goes once the first has paid
// and left it.
TEST_F(ShelfServingTest, AFourPointDeskTakesASecondCustomerOnlyWhenTheFirstHasLeftItsPoint) {
  auto desks = std::make_shared<std::vector<engine::Ref<Cashier>>>();
  const engine::Ref<Cashier> desk = MakeDesk(4);
  desks->push_back(desk);
  Shelf& shelf = MakeShelf();
  shelf.InitCashier(desks, spawner);
  Stock(shelf, 2);
  Client& first = MakeCustomer(shelf, 1);
  Arrive(first);
  Frames(64 * 3);
  ASSERT_EQ(first.СurrentTarget.Get(), static_cast<ITarget*>(desk.Get()));
  ClientTargetPoint* held = desk->_clientWaitPoints[0].Get();
  // The count of free points looks at the points and not at the zone's line, so the point has to
  // be taken by hand.
  held->Add(&first);  // what the first customer's walk to the desk does

  Client& second = MakeCustomer(shelf, 1);
  Arrive(second);
  Frames(64 * 3);
  EXPECT_EQ(Carried(second), 1);
  // Exactly 3 free points are not enough: the desk needs more than 3.
  EXPECT_EQ(desk->CountPointEmpty(), 3);
  EXPECT_EQ(second.СurrentTarget.Get(), static_cast<ITarget*>(&shelf));

  held->Clear();  // paid and gone
  Frames(1);
  EXPECT_EQ(second.СurrentTarget.Get(), static_cast<ITarget*>(desk.Get()));
  // Clearing the point does not remove the first customer from the zone's line, so both are
  // listed.
  EXPECT_EQ(desk->ZonePurchase->ClientWaitAtCashiers().size(), 2u);
}

TEST_F(ShelfServingTest, ACustomerNeedingThreeFromAShelfOfOneWaitsForARefill) {
  Shelf& shelf = MakeShelf();
  Stock(shelf, 1);
  Client& client = MakeCustomer(shelf, 3);
  Arrive(client);
  Frames(64 * 8);
  // The customer keeps what it got and is still counted as waiting, since its list is not
  // complete.
  EXPECT_EQ(Carried(client), 1);
  EXPECT_EQ(zone->NumClientWaitShelf(), 1);
  Stock(shelf, 2);
  // Two more goods need at most about 2 × (d + 2T) = 4.2 s, so 6 s are enough.
  Frames(64 * 6);
  EXPECT_EQ(Carried(client), 3);
  EXPECT_EQ(zone->NumClientWaitShelf(), 0);
}

// Leaving before the goods it popped is taken: the goods is the shelf's again, on top, its list is
// reported whole and the waiting count drops once; staying away changes nothing more.
TEST_F(ShelfServingTest, OneLeavingMidServeLeavesTheGoodsAndTheSavedListWhole) {
  Shelf& shelf = MakeShelf();
  Stock(shelf, 2);
  Client& client = MakeCustomer(shelf, 2);
  Arrive(client);
  // These 96 frames are 1.5 s, halfway between the pop at 1 s and the take at 2 s. The goods is
  // then neither on the shelf's list nor in the customer's stack.
  Frames(64 * 3 / 2);  // popped at T, taken at 2T
  ASSERT_EQ(shelf.GoodsCount(), 1);
  EXPECT_THAT(zone->GoodsListItemType(), ElementsAre(Type::Pepsi));
  Leave(client);
  EXPECT_EQ(shelf.GoodsCount(), 2);
  EXPECT_THAT(zone->GoodsListItemType(), ElementsAre(Type::Pepsi, Type::Pepsi));
  EXPECT_TRUE(shelf.listClients.empty());
  EXPECT_EQ(zone->NumClientWaitShelf(), 0);
  // Four more seconds would let a serving that had not been stopped finish; the customer must
  // still carry nothing.
  Frames(64 * 4);
  EXPECT_EQ(Carried(client), 0);
  EXPECT_EQ(shelf.GoodsCount(), 2);

  // A second customer takes both goods from their cells.
  Client& next = MakeCustomer(shelf, 2);
  Arrive(next);
  // The two goods come at 2.0 s and 4.1 s, inside the 6 s.
  Frames(64 * 6);
  EXPECT_EQ(Carried(next), 2);
  EXPECT_TRUE(shelf.IsEmpty());
  EXPECT_EQ(zone->NumClientWaitShelf(), 0);
  Leave(next);

  // A customer destroyed while it holds a popped goods gives it back too.
  Stock(shelf, 1);
  Client& gone = MakeCustomer(shelf, 1);
  Arrive(gone);
  Frames(64 * 3 / 2);
  ASSERT_TRUE(shelf.IsEmpty());
  // The customer is destroyed while it still stands in the trigger, so the goods must come back
  // without it walking out.
  engine::Object::Destroy(&gone.GetGameObject());
  Frames(64 * 2);
  EXPECT_EQ(shelf.GoodsCount(), 1);
  EXPECT_THAT(zone->GoodsListItemType(), ElementsAre(Type::Pepsi));
}

TEST_F(ShelfServingTest, TwoSavedWaitingAtAFourPointShelfComeBackOnPointsZeroAndOne) {
  // The count is saved before the shelf exists, because the shelf reads it during MakeShelf.
  zone->AddClientWaitAtShelf(2, 4);
  Shelf& shelf = MakeShelf(4);
  Frames(2);
  ASSERT_EQ(shelf.listClients.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const Client* client = shelf.listClients[i].Get();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->СurrentTarget.Get(), static_cast<ITarget*>(&shelf));
    // The customers are put straight on their points in line order and do not walk there from the
    // exit.
    testing::ExpectNear(client->GetTransform().Position(),
                        shelf.ClientTargetPoints()[i]->GetTransform().Position(), 1e-5f);
  }
  Frames(8);
  // The returned customers stand inside the trigger, but meeting it must not count them a second
  // time.
  EXPECT_EQ(zone->NumClientWaitShelf(), 2);
  EXPECT_EQ(spawner->Clients().size(), 2u);
}

TEST_F(ShelfServingTest, MoreSavedWaitingThanPointsOrAPoolWithoutCustomersSaveWhatCameBack) {
  zone->AddClientWaitAtShelf(5, 5);
  Shelf& shelf = MakeShelf(3);
  // Only three points exist for five saved customers, so the saved number is lowered to the three
  // that fit, at once and not after some frames.
  EXPECT_EQ(zone->NumClientWaitShelf(), 3);
  Frames(2);
  EXPECT_EQ(shelf.listClients.size(), 3u);

  // Without the pool no customer can be made. The saved number then falls to 0, so it does not
  // promise customers that are not there.
  vn::corelib::KPool::DestroyPrefabPool("ShelfCustomer");
  zone->AddClientWaitAtShelf(2, 5);
  Shelf& empty = MakeShelf(3);
  EXPECT_EQ(zone->NumClientWaitShelf(), 0);
  Frames(2);
  EXPECT_TRUE(empty.listClients.empty());
}

// The player's stack fills the shelf with its goods of the shelf's type, d and a frame apart; the
// first-fill step comes once "TakeGoodFirst" is set, on the next entry, filled or not, and once.
TEST_F(ShelfServingTest, ThePlayerFillsGoodsOfTheShelfTypeAndTheFirstFillStepFollowsTheTakeStep) {
  // The shelf has two cells while the player carries three goods of its type, so it is full before
  // the stack runs out of them.
  Shelf& shelf = MakeShelf(2, 2);
  shelf.ShelfType = Item::ShelfType::Coca;
  int raised = 0, entered = 0, exited = 0;
  shelf.FillGoodFirst += [&raised] { ++raised; };
  shelf.Entered() += [&entered] { ++entered; };
  shelf.Exited() += [&exited] { ++exited; };
  Player& player = MakePlayer(
      4, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
  player.GetTransform().SetPosition({20, 0, 0});
  Inventory& stack = *player.Inventory();
  // The list runs from the bottom of the stack to its top. The goods come from one template and
  // differ just in the shelf type set here, which is what the shelf goes by.
  for (Item::ShelfType type :
       {Item::ShelfType::Coca, Item::ShelfType::Snack, Item::ShelfType::Coca, Item::ShelfType::Coca}) {
    Goods* goods = engine::Instantiate(*goodsTemplate).GetComponent<Goods>();
    goods->SetShelfType(type);
    ASSERT_TRUE(stack.TryAddGoods(goods));
  }
  Frames(16);
  auto enter = [&] {
    player.GetTransform().SetPosition({0, 0, 0});
    Frames(2);  // a frame may hold no physics step
  };
  auto leave = [&] {
    player.GetTransform().SetPosition({20, 0, 0});
    Frames(2);
  };

  enter();
  std::vector<float> times;
  // The count is read before each frame, and the loop ends as soon as two goods are on the shelf.
  // The second arrival is therefore not stored inside the loop, and the line after it adds that
  // time.
  for (int frame = 0; frame < 64 && shelf.GoodsCount() < 2; ++frame) {
    if (shelf.GoodsCount() > static_cast<int32_t>(times.size())) times.push_back(Now());
    Frames(1);
  }
  if (shelf.GoodsCount() > static_cast<int32_t>(times.size())) times.push_back(Now());
  ASSERT_EQ(times.size(), 2u);
  EXPECT_GE(times[1] - times[0], 0.1f);
  // The lower bound proves the pause d; the upper one allows three late frames.
  EXPECT_LE(times[1] - times[0], 0.1f + 3 * testing::kFrame);
  Frames(16);
  EXPECT_TRUE(shelf.IsFull());
  // The snack and the cola under it stay carried; the colas above went first.
  ASSERT_EQ(stack.ItemsCount(), 2);
  EXPECT_EQ(stack.Items()[1]->GetShelfType(), Item::ShelfType::Snack);
  EXPECT_EQ(raised, 0);
  leave();

  // The shelf is already full at the next entry, so the event shows that the step depends on this
  // key and not on goods being moved.
  Store().SetInt("TakeGoodFirst0", 1);
  enter();
  Frames(4);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Store().GetInt("FillGoodFirst0"), 1);
  leave();
  enter();
  Frames(4);
  // The third entry raises nothing, as the step has already been saved under its own key.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(entered, 3);
  // The player is still inside after the third entry, so there is one exit fewer than entries.
  EXPECT_EQ(exited, 2);
  EXPECT_EQ(stack.ItemsCount(), 2);
}

// The shelf above as a drink-machine counter: cups of the "FrosterBlueCup" (price 5) or
// "FrosterRedCup" templates, cup points at x = 5, 6, 7, a 2 × 2 × 2 pile of "FrosterBill" bills
// and customers with a money emitter.
class FrosterServingTest : public ShelfServingTest {
 protected:
  // The base constructor has already set up the game and the customer pool. The bills get a pool
  // of their own, used by the machine's pile and by the customers' emitters.
  FrosterServingTest() {
    Write(
        "templates/FrosterBlueCup.template.json",
        R"({"objects": [{"name": "FrosterBlueCup", "components": [{"type": "Goods", "fields": {"_shelfType": 16, "_itemType": 30, "_price": 5}}]}]})");
    Write(
        "templates/FrosterRedCup.template.json",
        R"({"objects": [{"name": "FrosterRedCup", "components": [{"type": "Goods", "fields": {"_shelfType": 16, "_itemType": 32, "_price": 7}}]}]})");
    Write("templates/FrosterBill.template.json",
          R"({"objects": [{"name": "FrosterBill", "components": [{"type": "Money", "fields": {}}]}]})");
    blueCup = engine::Resources::Load<engine::Template>("templates/FrosterBlueCup");
    redCup = engine::Resources::Load<engine::Template>("templates/FrosterRedCup");
    billTemplate = engine::Resources::Load<engine::Template>("templates/FrosterBill");
    vn::corelib::KPool::CreatePrefabPool(billTemplate, {});
  }

  // A counter of `cup`s with its machine, making a cup in `makeSeconds`.
  Froster& MakeMachine(const std::shared_ptr<const engine::Template>& cup, float makeSeconds) {
    // MakeShelf sets up an ordinary shelf with cola as its goods; the lines below turn it into a
    // counter. The cup must replace the prefab before a customer is made, since MakeCustomer draws
    // lists by that prefab.
    Shelf& shelf = MakeShelf(2, 3);
    shelf.isFroster = true;
    shelf.ShelfType = Item::ShelfType::Froster;
    testing::SetEditorField(shelf, "_prefab", cup);
    // The table list is shared with the fixture, so tables can be added or cleared from there. The
    // spawner is the way out when no table is to be had.
    shelf.InitTable(tables, spawner);
    // The machine sits on the same object as its shelf, which is how Counter finds one from the
    // other.
    Froster& machine = shelf.GetGameObject().AddComponent<Froster>();
    machine.timeWaitMakeGood = makeSeconds;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& point = engine::GameObject::Create("CupPoint");
      point.GetTransform().SetPosition({5.0f + static_cast<float>(i), 0, 0});
      machine._listPointGoods.emplace_back(&point);
    }
    // The pile has room for 8 bills, more than the three that a test expects.
    machine._moneyPositionOptions._rowNumber = 2;
    machine._moneyPositionOptions._columnNumber = 2;
    machine._moneyPositionOptions._layersNumber = 2;
    machine._moneyPrefab = billTemplate;
    alarm = &engine::GameObject::Create("Alarm");
    machine.imageAlarm = engine::Ref<engine::GameObject>(alarm);
    hint = &engine::GameObject::Create("FillHint");
    machine.imageShowFill = engine::Ref<engine::GameObject>(hint);
    // Each report of the pile's money is kept, so a test can check both the amounts and how often
    // they were reported.
    machine.MoneyInscrease += [this](int32_t held, int32_t bills) { saves.push_back({held, bills}); };
    // One frame runs with all fields set before a test begins to use the machine.
    Frames(1);
    return machine;
  }

  Shelf& Counter(Froster& machine) { return *machine.GetComponent<Shelf>(); }

  std::vector<Goods*> StockCups(Froster& machine, const std::shared_ptr<const engine::Template>& cup,
                                int count) {
    std::vector<Goods*> cups;
    for (int i = 0; i < count; ++i) {
      cups.push_back(engine::Instantiate(*cup).GetComponent<Goods>());
      EXPECT_TRUE(Counter(machine).TryAddGoods(cups.back()));
    }
    Frames(16);
    return cups;
  }

  // The pooled template has no money emitter, so it is added here and connected to the customer's
  // private reference by name.
  Client& MakePayingCustomer(Shelf& shelf, int32_t needed) {
    Client& client = MakeCustomer(shelf, needed);
    auto& generator = client.GetGameObject().AddComponent<MoneyGenerator>();
    generator._moneyTemplate = billTemplate;
    testing::SetEditorField(client, "_moneyGenerator", engine::Ref<MoneyGenerator>(&generator));
    return client;
  }

  Table& MakeTable() {
    // The eating time is set on the game before the table becomes active.
    auto config = std::make_shared<TableConfig>();
    config->TimeEat = 1.0f;
    game->TableConfig = config;
    engine::GameObject& object = engine::GameObject::Create("FrosterTable");
    object.SetActive(false);
    Table& table = object.AddComponent<Table>();
    testing::SetEditorField(table, "_clientWaitPoints",
                            std::vector<engine::Ref<ClientTargetPoint>>{
                                &engine::GameObject::Create("Seat").AddComponent<ClientTargetPoint>()});
    object.SetActive(true);
    // Being in this list makes the table a possible next target for customers of each machine made
    // with it.
    tables->emplace_back(&table);
    return table;
  }

  struct Save {
    int32_t held;
    int32_t bills;
  };
  std::shared_ptr<const engine::Template> blueCup;
  std::shared_ptr<const engine::Template> redCup;
  std::shared_ptr<const engine::Template> billTemplate;
  StationList<Table> tables = std::make_shared<std::vector<engine::Ref<Table>>>();
  engine::GameObject* alarm = nullptr;
  engine::GameObject* hint = nullptr;
  std::vector<Save> saves;
};

TEST_F(FrosterServingTest, TwoCupsPayOnePriceWithThreeBillsThenATableOrTheExit) {
  for (bool withTable : {false, true}) {
    SCOPED_TRACE(withTable);
    saves.clear();
    // The list object is kept and only emptied, as it is the one that gets handed to the machines.
    tables->clear();
    Table* table = withTable ? &MakeTable() : nullptr;
    // The table, if there is one, already stands in the list when the counter is made.
    Froster& machine = MakeMachine(blueCup, 0.5f);
    StockCups(machine, blueCup, 2);
    Client& client = MakePayingCustomer(Counter(machine), 2);
    Arrive(client);
    Frames(64 * 8);
    EXPECT_EQ(Carried(client), 2);
    // Two cups at 5 each pay 5 and not 10: the price is charged once for the customer.
    EXPECT_EQ(machine.MoneyReal(), 5);
    EXPECT_EQ(machine.Monies().size(), 3u);
    // One report is made for the whole payment, not one for each of the three bills.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].held, 5);
    EXPECT_EQ(saves[0].bills, 3);
    const ITarget* next = withTable ? static_cast<ITarget*>(table) : static_cast<ITarget*>(spawner);
    EXPECT_EQ(client.СurrentTarget.Get(), next);
    EXPECT_TRUE(alarm->ActiveSelf()) << "no cup left";
    // The customer leaves and the machine is destroyed before the next round, because the next
    // counter is built at the same place.
    Leave(client);
    engine::Object::Destroy(machine.GetGameObject());
    Frames(1);
  }
}

TEST_F(FrosterServingTest, ARedCupJumpsToPointZeroIsFilledAtOnePointSixAndTakenAtTwo) {
  Froster& machine = MakeMachine(redCup, 2.0f);
  // Red cups use the first filling animation, so one entry is enough and no error about the
  // machine may be logged.
  machine._animFill = {"FillRed"};
  const std::vector<Goods*> cups = StockCups(machine, redCup, 1);
  EXPECT_FALSE(alarm->ActiveSelf());
  float asked = -1.0f;
  float filled = -1.0f;
  // The times below are measured from the moment the machine is asked for the cup, not from the
  // customer's arrival, so the shelf's own pause does not enter them.
  Counter(machine).ClientWait += [&](Goods*) { asked = Now(); };
  cups[0]->GoodsComplete += [&] { filled = Now(); };
  Client& client = MakePayingCustomer(Counter(machine), 1);
  Arrive(client);
  float taken = -1.0f;
  for (int frame = 0; frame < 64 * 8 && taken < 0.0f; ++frame) {
    Frames(1);
    // The window is 0.05 s wide, about three frames, and lies after the jump has ended; point 0 is
    // at x = 5.
    if (asked >= 0.0f && Now() - asked > 0.35f && Now() - asked < 0.4f)
      testing::ExpectNear(cups[0]->GetTransform().Position(), {5, 0, 0}, 1e-3f, "at cup point 0");
    if (Carried(client) == 1) taken = Now();
  }
  ASSERT_GE(asked, 0.0f);
  // The cup counts as filled 0.4 s before the customer takes it, so the two moments are checked
  // apart.
  EXPECT_NEAR(filled - asked, 1.6f, 2 * testing::kFrame);
  EXPECT_NEAR(taken - asked, 2.0f, 2 * testing::kFrame);
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ::testing::Not(::testing::Contains(::testing::HasSubstr("Froster"))));
}

TEST_F(FrosterServingTest, ACupGivenBackLosesItsFillingAndGoesBackToItsCell) {
  Froster& machine = MakeMachine(blueCup, 2.0f);
  machine.isHideCup = true;
  // Blue cups use the second animation (index 1), which this list lacks. The machine logs that and
  // goes on making the cup, which the rest of the test relies on.
  machine._animFill = {"FillRed"};
  const std::vector<Goods*> cups = StockCups(machine, blueCup, 1);
  bool filled = false;
  cups[0]->GoodsComplete += [&filled] { filled = true; };
  Client& client = MakePayingCustomer(Counter(machine), 1);
  Arrive(client);
  // After 2.25 s the cup is being made but is not finished, which is the state the customer has to
  // leave it in.
  Frames(64 * 2 + 16);
  EXPECT_EQ(cups[0]->GetTransform().LocalScale().x, 0.0f) << "hidden while it is made";
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::Contains("Froster Shelf: no _animFill 1"));
  Leave(client);
  // Two seconds are the full making time, so a filling that had not been stopped would report
  // itself by now.
  Frames(64 * 2);
  EXPECT_FALSE(filled);
  // Both the scale and the place must be restored, or the next customer would be served a hidden
  // cup or one away from its cell.
  EXPECT_EQ(cups[0]->GetTransform().LocalScale().x, 1.0f);
  testing::ExpectNear(cups[0]->GetTransform().LocalPosition(), cups[0]->TargetLocalPosition(), 1e-3f);
  EXPECT_EQ(Counter(machine).GoodsCount(), 1);
}

TEST_F(FrosterServingTest, TheFirstCupRevealsTheNextPadASecondLaterAndTheHintFollowsThePlayer) {
  Froster& machine = MakeMachine(blueCup, 1.0f);
  auto& next = engine::GameObject::Create("NextZone").AddComponent<ZonePurchase>();
  engine::GameObject& pad = engine::GameObject::Create("NextPad");
  // The pad starts hidden, so that its appearance can only come from the machine.
  pad.SetActive(false);
  next.ObjBuyZone = engine::Ref<engine::GameObject>(&pad);
  machine._zonePurchaseNext = engine::Ref<ZonePurchase>(&next);
  machine.OnPlayerComin(true);
  EXPECT_TRUE(hint->ActiveSelf());
  machine.OnPlayerComin(false);
  EXPECT_FALSE(hint->ActiveSelf());
  StockCups(machine, blueCup, 1);
  EXPECT_EQ(engine::Runtime::Current().Preferences().GetInt("FillFrosterFirst0"), 1);
  // Stocking took 16 frames, 0.25 s, so the second is not over yet. The 64 frames below bring it
  // to 80 frames, or 1.25 s.
  EXPECT_FALSE(pad.ActiveSelf());
  Frames(64);
  EXPECT_TRUE(pad.ActiveSelf());
  // A full machine leaves the hint as it is.
  StockCups(machine, blueCup, 2);
  machine.OnPlayerComin(true);
  EXPECT_FALSE(hint->ActiveSelf());
  // The player is noted as near even when the hint does not change.
  EXPECT_TRUE(machine.IsPlayerNear());
}

TEST_F(FrosterServingTest, ARestoredMachineGetsItsPileAndNoWaitingCustomers) {
  Froster& machine = MakeMachine(blueCup, 1.0f);
  // The customers are saved before InitShelf is called again, so the shelf has something to
  // restore and the machine's counter must decline it.
  zone->AddClientWaitAtShelf(2, 2);
  Counter(machine).InitShelf();
  // The arguments are the money held and the number of bills, in the order in which the reports
  // give them.
  machine.CreateMoney(9, 3);
  EXPECT_EQ(machine.MoneyReal(), 9);
  EXPECT_EQ(machine.Monies().size(), 3u);
  Frames(4);
  EXPECT_EQ(Counter(machine).listClients.size(), 0u);
}

// A trigger relay of the scene: the player's contacts run its editor action lists.
class PlayerContactRelay : public engine::Behaviour {
 public:
  engine::ActionList OnEnter;
  engine::ActionList OnExit;
  // The names given here are the keys under which a template fills the two lists.
  template <class V>
  void VisitFields(V& v) {
    v("OnEnter", OnEnter);
    v("OnExit", OnExit);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override {
    // Contacts of other colliders, such as those of customers, run nothing.
    if (other.GetComponent<Player>() != nullptr) OnEnter.Invoke();
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.GetComponent<Player>() != nullptr) OnExit.Invoke();
  }
};

TEST_F(FrosterServingTest, ASceneRelayTellsTheMachineThePlayerCameNearAndLeft) {
  // The type must be registered before the template that names it is loaded.
  engine::ComponentTypes::Register<PlayerContactRelay>("PlayerContactRelay");
  // The relay is a child 5 away from the machine along z, and its actions refer to the parent
  // object by id 1. The method is given by name with a fixed argument: true on entering and false
  // on leaving.
  Write("templates/MachineCorner.template.json", R"({"objects": [{"id": 1, "name": "Machine",
      "components": [{"type": "Shelf", "fields": {"isFroster": true}}, {"type": "Froster"}],
      "children": [{"id": 2, "name": "FillHint"},
                   {"name": "Relay", "position": [0, 0, 5], "components": [
                     {"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},
                     {"type": "PlayerContactRelay", "fields": {
                       "OnEnter": [{"target": {"ref": 1}, "method": "OnPlayerComin", "argument": true}],
                       "OnExit": [{"target": {"ref": 1}, "method": "OnPlayerComin", "argument": false}]}}]}]}]})");
  const auto corner = engine::Resources::Load<engine::Template>("templates/MachineCorner");
  ASSERT_NE(corner, nullptr) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
  Froster& machine = *engine::Instantiate(*corner).GetComponent<Froster>();
  Frames(1);
  Player& player = MakePlayer(
      3, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
  player.GetTransform().SetPosition({20, 0, 0});
  Frames(2);
  // The player's first place is far from the relay, so nothing may have been called yet.
  EXPECT_FALSE(machine.IsPlayerNear());
  // The relay's trigger is around z = 5, so this contact is with the relay and the call reaches
  // the machine only through the action list.
  player.GetTransform().SetPosition({0, 0, 5});
  Frames(2);
  EXPECT_TRUE(machine.IsPlayerNear());
  player.GetTransform().SetPosition({20, 0, 0});
  Frames(2);
  EXPECT_FALSE(machine.IsPlayerNear());
}

}  // namespace
}  // namespace Kestrolane
