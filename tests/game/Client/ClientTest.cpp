/*
 * Follows customers through their visits and checks what they want, carry, show and leave behind.
 * The fixture builds a store; a test sends a Client along a queue of stations or raises its events
 * by hand, then looks at the results: the shopping list, the cart, the heart, the animator flags
 * or the tutorial guide. Two pieces of state outlive a single step: the bound on wanted goods,
 * which leaving drops to 0 and a cart stand raises to 4, and the stored flag that lets the cart
 * guide appear once.
 */
#include "game/Client/Client.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/Animations/MoverAnimations.h"
#include "game/Client/ClientMover.h"
#include "game/Client/SetClientHaveCart.h"
#include "game/Item/Cart.h"
#include "game/Manual/SystemTutorial.h"
#include "tests/game/support/CustomerStoreTest.h"

namespace Kestrolane {
namespace {

using Kind = Item::ShelfType;
using testing::StockedShelf;

class CustomerVisitTest : public testing::CustomerStoreTest {
 protected:
  CustomerVisitTest() { BuildStore(); }

  Client::TargetQueue Queue(std::initializer_list<ITarget*> stations) {
    Client::TargetQueue queue;
    for (ITarget* station : stations) queue.emplace_back(station);
    return queue;
  }
  // Starts at -1, so that a product missing from the list can't pass for a count of 0.
  int32_t Wanted(const Client& client, const Shelf& shelf) {
    int32_t wanted = -1;
    EXPECT_TRUE(client.CheckGoodsInList(shelf.Prefab(), wanted));
    return wanted;
  }
  // Walks the customer through the exit (its bound drops to 0 there).
  void Leave(Client& client) {
    int left = 0;
    client.ClientLeft += engine::Action<Client*>([&](Client*) { ++left; });
    client.Init({});
    // A failed assertion leaves only this helper, not the calling test.
    ASSERT_TRUE(StepUntil([&] { return left > 0; }));
  }
  // Looks at the active scene's roots, so an object still parented to a customer is not found.
  std::vector<engine::GameObject*> RootsNamed(const std::string& name) const {
    std::vector<engine::GameObject*> found;
    const engine::Scene& scene = runtime->Scenes().ActiveScene();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
      if (scene.Root(i).GetGameObject().Name() == name) found.push_back(&scene.Root(i).GetGameObject());
    }
    return found;
  }
};

TEST_F(CustomerVisitTest, ShoppingListsFollowTheBoundAcrossTrips) {
  StockedShelf& shelf = MakeShelf(Kind::Water, 3, {{4, 0, 3}, {5, 0, 3}, {6, 0, 3}, {7, 0, 3}});
  // The counts are random, so thirty customers are sampled and the set of values is compared: 2, 3
  // and 4 must each turn up, and 1 or 5 must not.
  std::set<int32_t> firstTrip;
  for (int i = 0; i < 30; ++i) {
    Client& client = TakeCustomer();
    client.Init(Queue({&shelf, spawner}));
    firstTrip.insert(Wanted(client, shelf));
    client.GetComponent<ClientMover>()->Point()->Clear();  // room for the next one
  }
  EXPECT_EQ(firstTrip, (std::set<int32_t>{2, 3, 4})) << "the template's bound 4: 2 to 4";

  Client& client = TakeCustomer();
  // Leaving drops the bound to 0, yet the next list still asks for one item and not for none.
  Leave(client);
  EXPECT_EQ(client.MaxNumberOfOneGoods(), 0);
  client.Init(Queue({&shelf, spawner}));
  EXPECT_EQ(Wanted(client, shelf), 1) << "a second trip without a cart";

  // A cart stand raises the bound to 4 on arrival.
  ParkCart& stand = MakeStation<ParkCart>("Carts", {{-4, 0, 3}});
  int waits = 0;
  client.CLientWaitAtShelf += engine::Action<Client*>([&](Client*) { ++waits; });
  client.Init(Queue({&stand, spawner}));
  ASSERT_TRUE(StepUntil([&] { return waits > 0; }));
  EXPECT_EQ(client.MaxNumberOfOneGoods(), 4);
  client.Init(Queue({&shelf, spawner}));
  EXPECT_GE(Wanted(client, shelf), 2);
  EXPECT_LE(Wanted(client, shelf), 4);

  // A queue without a shelf keeps the last list.
  Cashier& desk = MakeStation<Cashier>("Desk", {{0, 0, 8}});
  // Copied by value: a reference would compare the list with itself after the next Init.
  const auto before = client.NeededGoods();
  client.Init(Queue({&desk, spawner}));
  EXPECT_EQ(client.NeededGoods(), before);
}

TEST_F(CustomerVisitTest, TheBubbleHearsTheWantedCountFromZeroAtEachShelf) {
  StockedShelf& shelf = MakeShelf(Kind::Water, 3, {{4, 0, 3}});
  Cashier& desk = MakeStation<Cashier>("Desk", {{0, 0, 8}});
  Client& client = TakeCustomer();
  std::vector<std::pair<int32_t, int32_t>> needed;
  std::vector<ITarget*> other;
  client.NeededGoodsChanged += engine::Action<engine::ui::Sprite, int32_t, int32_t>(
      [&](engine::ui::Sprite, int32_t n, int32_t t) { needed.emplace_back(n, t); });
  client.GoodsTaken += engine::Action<ITarget*>([&](ITarget* target) { other.push_back(target); });
  // Init sends the first notice at once, without a frame, so the listeners have to be in place
  // before it.
  client.Init(Queue({&shelf, &desk, spawner}));
  ASSERT_EQ(needed.size(), 1u);
  EXPECT_EQ(needed[0], std::make_pair(Wanted(client, shelf), 0));
  // Moving on to a station that isn't a shelf is reported through GoodsTaken, with that station as
  // the argument.
  client.SetNextTarget();
  EXPECT_EQ(other, std::vector<ITarget*>{&desk});
}

TEST_F(CustomerVisitTest, ACartIsShownTakenAndDroppedForThePlayer) {
  Client& client = TakeCustomer({3, 0, 3});
  auto* cart = client.GetComponent<SetClientHaveCart>();
  engine::GameObject* model = cart->_cart.Get();
  // Raised without a cart first, since a drop must depend on the customer having one.
  client.RemoveCart.Raise();
  EXPECT_TRUE(RootsNamed("LooseCart").empty()) << "no cart, no drop";

  client.TakeCart.Raise();
  EXPECT_TRUE(client.isHaveCart);
  EXPECT_TRUE(model->ActiveSelf());
  // 32 frames of 1/64 s make up the 0.5 s of the holder's move.
  Step(32);
  testing::ExpectNear(cart->_itemHolder->GetTransform().LocalPosition(), {0, 1, 1}, 1e-4f,
                      "moved over 0.5 s");

  client.RemoveCart.Raise();
  EXPECT_FALSE(client.isHaveCart);
  EXPECT_FALSE(model->ActiveSelf());
  testing::ExpectNear(cart->_itemHolder->GetTransform().LocalPosition(), {0, 1, 0}, 1e-6f, "back at once");
  const std::vector<engine::GameObject*> dropped = RootsNamed("LooseCart");
  ASSERT_EQ(dropped.size(), 1u);
  testing::ExpectNear(dropped[0]->GetTransform().Position(), {3, 0, 3}, 1e-4f);
  EXPECT_TRUE(dropped[0]->GetComponent<Cart>()->isAvailable);
  const engine::Vector3 push = dropped[0]->GetComponent<engine::Rigidbody>()->Velocity();
  // The direction is random, so the push is checked by its length and by its missing vertical
  // part.
  EXPECT_NEAR(push.Magnitude(), 10.0f, 1e-3f);
  EXPECT_EQ(push.y, 0.0f);
  EXPECT_EQ(Store().GetInt("TutCollectCartFirst", 0), 0) << "no tutorial in the scene: no guide";
  EXPECT_TRUE(RootsNamed("CartGuideMarker").empty());
}

TEST_F(CustomerVisitTest, TheFirstDroppedCartOfTheGameQueuesTheGuideOnce) {
  engine::GameObject& guide = engine::GameObject::Create("Tutorial");
  auto& tutorial = guide.AddComponent<SystemTutorial>();
  tutorial.SetHoldCameraMove(true);
  game->SystemTutorial = engine::Ref<SystemTutorial>(&tutorial);
  // Two carts are taken and dropped, but once the flag is stored the second drop queues nothing:
  // two loose carts, one marker, one queue entry.
  for (int trip = 0; trip < 2; ++trip) {
    Client& client = TakeCustomer();
    client.TakeCart.Raise();
    client.RemoveCart.Raise();
  }
  EXPECT_EQ(Store().GetInt("TutCollectCartFirst", 0), 1);
  ASSERT_EQ(tutorial.TargetQueue().size(), 1u);
  EXPECT_EQ(tutorial.TargetQueue().front().message, "Collect the cart");
  EXPECT_FALSE(tutorial.TargetQueue().front().isMoveCam);
  EXPECT_TRUE(tutorial.TargetQueue().front().isShowText);
  EXPECT_EQ(RootsNamed("CartGuideMarker").size(), 1u);
  EXPECT_EQ(RootsNamed("LooseCart").size(), 2u);
}

TEST(SetClientHaveCartImpulse, IsHorizontalOfLengthTenOrNothing) {
  struct Case {
    engine::Vector3 drawn;
    engine::Vector3 push;
  };
  // Height is dropped and the rest scaled to length 10: (0.3, 0.5, 0.4) becomes (0.3, 0, 0.4) of
  // length 0.5, and times 20 that is (6, 0, 8). A horizontal part as short as 1e-6 counts as no
  // direction and gives zero.
  for (const Case& c : {Case{{0.3f, 0.5f, 0.4f}, {6, 0, 8}}, Case{{0, 0.9f, -0.2f}, {0, 0, -10}},
                        Case{{1e-6f, 0.7f, 0}, {0, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}}})
    testing::ExpectNear(SetClientHaveCart::DropImpulse(c.drawn), c.push, 1e-4f);
}

TEST_F(CustomerVisitTest, TheHeartShowsWhenTheCustomerSitsToRest) {
  auto& booth = MakeStation<ExperienceBooth>("Booth", {{4, 0, -3}});
  booth.isSitAtSofa = true;
  Client& resting = TakeCustomer();
  resting.Init(Queue({&booth, spawner}));
  // The heart is found by child index, so the name check below stops the test if the children are
  // reordered.
  engine::GameObject& heart = resting.GetGameObject().GetTransform().GetChild(2).GetGameObject();
  ASSERT_EQ(heart.Name(), "Heart");
  ASSERT_TRUE(StepUntil([&] { return resting.IsReachedTarget; }));
  EXPECT_TRUE(heart.ActiveSelf());

  // This customer visits no booth; the event alone must show its heart.
  Client& other = TakeCustomer({1, 0, 1});
  other.SitAtTable.Raise();
  EXPECT_TRUE(other.GetGameObject().GetTransform().GetChild(2).GetGameObject().ActiveSelf());
}

// Holds bool parameters and no states, which is enough because the test reads the flags straight
// from the animator.
std::shared_ptr<const engine::AnimatorController> SittingController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* name : {"IsMove", "IsEmpty", "IsCarryMove", "IsIdle", "IsSitting", "IsSittingOnChair",
                           "SitDownAtBooth", "SitAtSofa"}) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = engine::AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  return controller;
}

TEST_F(CustomerVisitTest, TheFigureSitsWaitsAndStandsUpWithTheCustomer) {
  engine::GameObject& figure = engine::GameObject::Create("Figure");
  // Kept inactive while components are added and wired, so that MoverAnimations has its animator
  // when the figure is switched on.
  figure.SetActive(false);
  auto& animator = figure.AddComponent<engine::Animator>();
  animator.SetRuntimeAnimatorController(SittingController());
  auto& client = figure.AddComponent<Client>();
  auto& walker = figure.AddComponent<ClientMover>();
  figure.AddComponent<MoverAnimations>()._animator = engine::Ref<engine::Animator>(&animator);
  figure.SetActive(true);

  // The flag picks the pose: true raises IsSittingOnChair, false raises IsSitting.
  client.ClientSitting.Raise(&client, true);
  EXPECT_TRUE(animator.GetBool("IsSittingOnChair"));
  client.ClientSitting.Raise(&client, false);
  EXPECT_TRUE(animator.GetBool("IsSitting"));
  client.CLientWaitAtShelf.Raise(&client);
  EXPECT_TRUE(animator.GetBool("IsIdle"));
  client.SitAtTable.Raise();
  client.SitAtSofa.Raise();
  EXPECT_TRUE(animator.GetBool("SitDownAtBooth"));
  EXPECT_TRUE(animator.GetBool("SitAtSofa"));
  // Walking ends the sitting poses: one Moved event must clear the four sitting flags raised above
  // and set IsMove.
  walker.Moved.Raise(true);
  for (const char* name : {"IsSittingOnChair", "IsSitting", "SitDownAtBooth", "SitAtSofa"})
    EXPECT_FALSE(animator.GetBool(name)) << name;
  EXPECT_TRUE(animator.GetBool("IsMove"));
}

// The floor of a loaded scene file carries the customers; the next scene's floor replaces it.
TEST_F(CustomerVisitTest, ASceneFilesFloorCarriesCustomersUntilTheNextScene) {
  Write("scenes/Store0.scene.json", R"({"objects": [{"id": 1, "name": "Floor", "components": [
    {"id": 2, "type": "WalkableSurface", "fields": {"areas": [{"minX": -20, "maxX": 20, "minZ": -20, "maxZ": 20}]}}]}]})");
  Write("scenes/Store1.scene.json", R"({"objects": [{"id": 1, "name": "Floor", "components": [
    {"id": 2, "type": "WalkableSurface", "fields": {"areas": [{"minX": 100, "maxX": 110, "minZ": 0, "maxZ": 5, "height": 2}]}}]}]})");
  ASSERT_TRUE(OpenScene("scenes/Store0"));
  // The fixture's constructor built a store before this scene was opened, so one is built again
  // here, this time relying on the file's floor.
  useFloor = false;
  BuildStore();
  StockedShelf& shelf = MakeShelf(Kind::Water, 3, {{6, 0, 6}});
  ASSERT_TRUE(spawner->Spawn(&shelf));
  Step(2);
  ASSERT_EQ(spawner->Clients().size(), 1u);
  Client& client = *spawner->Clients()[0].Get();
  EXPECT_TRUE(client.Agent()->IsOnNavMesh());
  ASSERT_TRUE(StepUntil([&] { return client.IsReachedTarget; }));
  testing::ExpectNear(client.GetTransform().Position(), {6, 0, 6}, 0.1f);

  ASSERT_TRUE(OpenScene("scenes/Store1"));
  // The surface is reached through its base type, so the cast both checks that a region is in use
  // and gives access to its areas.
  const auto* floor = dynamic_cast<const engine::WalkableRegion*>(&engine::NavMesh::Current().Surface());
  ASSERT_NE(floor, nullptr);
  // A single area means that the first scene's floor is gone and not merely joined by the second.
  ASSERT_EQ(floor->Areas().size(), 1u);
  EXPECT_EQ(floor->Areas()[0].minX, 100.0f);
  EXPECT_EQ(floor->Areas()[0].height, 2.0f);
}

}  // namespace
}  // namespace Kestrolane
