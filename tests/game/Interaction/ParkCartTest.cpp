/*
 * Fills a cart stand, lets customers take carts from it and lets the player bring new ones. The
 * fixture builds the shared game, zone and player once, while each test makes its own stands,
 * shelves and customers through the helpers. A customer is placed at a stand's point first and
 * then moved into the trigger, which starts the serving. A customer with a cart is sent on to a
 * shelf registered with the game, so a test that wants customers to leave the stand must also make
 * a shelf.
 */
#include "game/Interaction/ParkCart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// A stand on a 2 × 2 × 2 trigger at the origin with a 2 × 2 grid, customer points 0 and 1, carts
// of the "StandCart" template and moves 0.1 s apart; the player (a stack of 3) waits at (20, 0, 0).
class ParkCartTest : public testing::PlayerFigureTest {
 protected:
  ParkCartTest() {
    Write(
        "templates/StandCart.template.json",
        R"({"objects": [{"name": "StandCart", "components": [{"type": "Cart", "fields": {"_shelfType": 18, "_itemType": 35}}]}]})");
    cartTemplate = engine::Resources::Load<engine::Template>("templates/StandCart");
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    zone = &engine::GameObject::Create("StandZone").AddComponent<ZonePurchase>();
    // Just the size of the latest report is kept, which is enough to tell whether the stand
    // reported its whole list.
    zone->GoodsChanged += [this](const std::vector<Item::ItemType>& kinds) { reported = kinds.size(); };
    player = &MakePlayer(
        3, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({20, 0, 0});
  }

  // The stand is inactive until its points, layout, zone and cart list are set, so it does not
  // become active half configured. Each call also replaces icon, which then belongs to the newest
  // stand.
  ParkCart& MakeStand(int32_t layers) {
    engine::GameObject& object = engine::GameObject::Create("Stand");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    ParkCart& stand = object.AddComponent<ParkCart>();
    std::vector<engine::Ref<ClientTargetPoint>> points;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& point = engine::GameObject::Create("StandPoint");
      point.GetTransform().SetParent(&object.GetTransform());
      points.emplace_back(&point.AddComponent<ClientTargetPoint>());
    }
    testing::SetEditorField(stand, "_clientWaitPoints", points);
    testing::SetEditorField(stand.Mover(), "_duration", 0.05f);
    // The tests' frame counts rest on this pause: three carts unloaded 0.1 s apart fit easily into
    // 40 frames, which are 0.625 s.
    testing::SetEditorField(stand.Mover(), "_delayBetweenGoodsMove", 0.1f);
    stand._options._rowNumber = 2;
    stand._options._columnNumber = 2;
    stand._options._layersNumber = layers;
    stand._options._rowStepX = 1.0f;
    stand._options._columnStep = {0, 0.25f, 1};
    stand._options._layerStepY = 2.0f;
    stand._options._layerStepZ = 0.5f;
    stand.ListItemCart = {cartTemplate};
    stand._zonePurchase = engine::Ref<ZonePurchase>(zone);
    icon = &engine::GameObject::Create("EmptyIcon");
    icon->SetActive(false);
    stand._imageIconEmpty = engine::Ref<engine::GameObject>(icon);
    object.SetActive(true);
    return stand;
  }

  // The customer starts outside the trigger but is already marked as arrived and set as the model
  // of its point, which replaces the walk. Serving begins when the test moves it to the stand. The
  // cart counter is shared by all customers of a test.
  Client& MakeCustomer(ParkCart& stand, size_t point) {
    engine::GameObject& object = engine::GameObject::Create("Customer");
    object.SetActive(false);
    object.GetTransform().SetPosition({10, 0, 10});
    object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    object.AddComponent<Inventory>().ChangeCapacity(3);
    Client& client = object.AddComponent<Client>();
    object.SetActive(true);
    client.СurrentTarget = engine::Ref<ITarget>(&stand);
    client.IsReachedTarget = true;
    stand.ClientTargetPoints()[point]->SetModel(&client);
    client.TakeCart += [this] { ++cartsTaken; };
    return client;
  }

  Shelf& MakeShelf(bool isFroster) {
    engine::GameObject& object = engine::GameObject::Create(isFroster ? "Machine" : "Shelf");
    object.SetActive(false);
    Shelf& shelf = object.AddComponent<Shelf>();
    shelf.isFroster = isFroster;
    engine::GameObject& point = engine::GameObject::Create("ShelfPoint");
    point.GetTransform().SetParent(&object.GetTransform());
    testing::SetEditorField(
        shelf, "_clientWaitPoints",
        std::vector<engine::Ref<ClientTargetPoint>>{&point.AddComponent<ClientTargetPoint>()});
    object.SetActive(true);
    // The stand looks for a customer's next target in this list, so a shelf that is not added here
    // would not be found.
    game->Shelves().emplace_back(&shelf);
    return shelf;
  }

  // The template holds a Cart, which is found here as a Goods. The new cart belongs to no stand or
  // stack yet.
  Goods& LooseCart() { return *engine::Instantiate(*cartTemplate).GetComponent<Goods>(); }

  std::shared_ptr<const engine::Template> cartTemplate;
  Game* game = nullptr;
  ZonePurchase* zone = nullptr;
  Player* player = nullptr;
  engine::GameObject* icon = nullptr;
  size_t reported = 0;
  int cartsTaken = 0;
};

TEST_F(ParkCartTest, TheStandFillsOnceToRowsTimesColumnsTimesItsLayersAtLeastOne) {
  struct Case {
    int32_t layers;
    int32_t carts;
  };
  // A layer count of 0 is treated as 1: 2 × 2 × 1 = 4 carts, the same as for one layer, and two
  // layers give 2 × 2 × 2 = 8.
  for (const Case& c : {Case{0, 4}, Case{1, 4}, Case{2, 8}}) {
    ParkCart& stand = MakeStand(c.layers);
    stand.InitParkCart();
    // The second call must add nothing; the count and the reported size below would show carts
    // added twice.
    stand.InitParkCart();
    EXPECT_EQ(stand.Count(), c.carts) << c.layers;
    EXPECT_TRUE(stand.IsFull());
    EXPECT_EQ(reported, static_cast<size_t>(c.carts));
    EXPECT_FALSE(stand.TryAddGoods(&LooseCart()));
  }
}

TEST_F(ParkCartTest, ACartOfTheSecondLayerGoesToRowTwoRaisedAndMovedByOneLayer) {
  ParkCart& stand = MakeStand(2);
  // Without templates the stand logs an error and stays empty, so the carts added by hand below
  // get the places from the first one on.
  stand.ListItemCart.clear();
  stand.InitParkCart();
  EXPECT_EQ(stand.Count(), 0);
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::Contains("ParkCart Stand: no ListItemCart"));
  std::vector<Goods*> carts;
  for (int i = 0; i < 5; ++i) {
    carts.push_back(&LooseCart());
    ASSERT_TRUE(stand.TryAddGoods(carts.back()));
  }
  // Cart 2 (n = 1) is still in row 0, one row step of 1.0 along x and not raised.
  const engine::Vector3 second = carts[1]->TargetLocalPosition();
  EXPECT_FLOAT_EQ(second.x, 1.0f);
  EXPECT_FLOAT_EQ(second.y, 0.0f);
  // Cart 5 (n = 4): row i = 2, column 0, layer k = 1; y follows the full row, z the row in its layer.
  const engine::Vector3 fifth = carts[4]->TargetLocalPosition();
  EXPECT_FLOAT_EQ(fifth.x, 0.0f);
  // This is 2.5. Counting the row inside its layer, as z does, would give only 2.0.
  EXPECT_FLOAT_EQ(fifth.y, 2 * 0.25f + 2.0f);
  EXPECT_FLOAT_EQ(fifth.z, 0.5f);
}

TEST_F(ParkCartTest, ACustomerAtAnEmptyStandWaitsForTheCartsThePlayerBrings) {
  ParkCart& stand = MakeStand(1);
  stand.InitParkCart();
  // The customers with carts need a shelf to go to; it is no drink machine, as those are refused.
  MakeShelf(false);
  Frames(8);
  // Four customers take the four carts; the fifth finds the stand empty.
  for (int i = 0; i < 4; ++i) {
    Client& taker = MakeCustomer(stand, 0);
    taker.GetTransform().SetPosition({0, 0, 0});
    Frames(64 + 40);
    // The served customer leaves the trigger and its point is freed, so that the next one meets
    // the stand alone at point 0.
    taker.GetTransform().SetPosition({10, 0, 10});
    stand.ClientTargetPoints()[0]->SetModel(nullptr);
    Frames(2);
  }
  EXPECT_EQ(cartsTaken, 4);
  EXPECT_EQ(stand.Count(), 0);
  Client& waiting = MakeCustomer(stand, 0);
  waiting.GetTransform().SetPosition({0, 0, 0});
  Frames(64 * 2);
  // The icon marks a customer waiting at an empty stand.
  EXPECT_TRUE(icon->ActiveSelf());
  EXPECT_EQ(cartsTaken, 4);

  // The player unloads one cart per 0.1 s; the customer takes the first that lands.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(player->ManagerCart()->TryAddGoods(&LooseCart()));
  // The trigger reaches 1 from the origin, so x = 0.5 is inside it.
  player->GetTransform().SetPosition({0.5f, 0, 0});
  Frames(2);
  EXPECT_TRUE(stand.IsUnloading());
  Frames(40);
  EXPECT_TRUE(player->ManagerCart()->IsEmpty());
  EXPECT_EQ(cartsTaken, 5);
  // Three carts were brought and the waiting customer took one.
  EXPECT_EQ(stand.Count(), 2);
}

TEST_F(ParkCartTest, ACartedCustomerNeverGoesToADrinkMachineAndTheLineMovesUp) {
  ParkCart& stand = MakeStand(1);
  stand.InitParkCart();
  Shelf& machine = MakeShelf(true);
  Client& taker = MakeCustomer(stand, 0);
  Client& next = MakeCustomer(stand, 1);
  int moved = 0;
  // Each new target given to the second customer is counted, which shows when the line moves up
  // and that it does so just once.
  next.TargetInited += [&moved](ITarget*) { ++moved; };
  taker.GetTransform().SetPosition({0, 0, 0});
  Frames(64 * 3);
  EXPECT_EQ(cartsTaken, 1);
  // The first customer has its cart but keeps its place, so the one behind must not move either.
  EXPECT_EQ(taker.СurrentTarget.Get(), static_cast<ITarget*>(&stand)) << "only a drink machine is open";
  EXPECT_EQ(moved, 0);
  Shelf& shelf = MakeShelf(false);
  // The search draws among both shelves each frame and refuses the machine.
  for (int frame = 0; frame < 64 && taker.СurrentTarget.Get() != static_cast<ITarget*>(&shelf); ++frame)
    Frames(1);
  EXPECT_EQ(taker.СurrentTarget.Get(), static_cast<ITarget*>(&shelf));
  EXPECT_NE(taker.СurrentTarget.Get(), static_cast<ITarget*>(&machine));
  EXPECT_EQ(moved, 1);
}

}  // namespace
}  // namespace Kestrolane
