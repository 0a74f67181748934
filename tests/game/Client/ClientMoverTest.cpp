/*
 * Walks customers through a small store and checks how ClientMover picks a standing point, stops,
 * turns and goes on to the next station. A typical test queues stations on a Client, with the
 * spawner last as the exit, and steps frames until an event arrives. A point is reserved for one
 * customer at a time, and that drives the queueing cases: a full shelf sends a customer to the
 * exit, a full exit makes it wait, and a cashier's line closes up from the front.
 */
#include "game/Client/ClientMover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Item/Goods.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "tests/game/support/CustomerStoreTest.h"

namespace Kestrolane {
namespace {

using testing::StockedShelf;

class ClientWalkTest : public testing::CustomerStoreTest {
 protected:
  ClientWalkTest() { BuildStore(); }

  static ClientMover& Walker(const Client& client) { return *client.GetComponent<ClientMover>(); }
  static float DistanceToPoint(const Client& client) {
    return (client.GetTransform().Position() - Walker(client).Point()->Position()).Magnitude();
  }
  // Keeps the given order, which is the order of the visits.
  Client::TargetQueue Queue(std::initializer_list<ITarget*> stations) {
    Client::TargetQueue queue;
    for (ITarget* station : stations) queue.emplace_back(station);
    return queue;
  }
  static ClientTargetPoint& PointOf(ITarget& station, size_t index) {
    return *station.ClientTargetPoints()[index].Get();
  }
};

TEST_F(ClientWalkTest, StopsWithinReachOnceAndArrivesOnlyAfterTheTurn) {
  StockedShelf& shelf = MakeShelf(Item::ShelfType::Water, 3, {{4, 0, 3}});
  // The point has a heading of its own, so that the customer has a turn to make after it stops;
  // the gap between stop and arrival is what the test looks at.
  PointOf(shelf, 0).SetRotation(engine::Quaternion::Euler(0, 90, 0));
  Client& client = TakeCustomer();
  std::vector<bool> stops;
  int arrivals = 0;
  Walker(client).Stoped += engine::Action<bool>([&](bool empty) { stops.push_back(empty); });
  client.CLientWaitAtShelf += engine::Action<Client*>([&](Client*) { ++arrivals; });
  client.Init(Queue({&shelf, spawner}));

  // Stoped comes on entering reach, before the turn; arrival is reported when the turn of 0.25 s,
  // or 16 frames, has ended. The check after 8 frames falls in the middle of it.
  ASSERT_TRUE(StepUntil([&] { return !stops.empty(); }));
  EXPECT_LT(DistanceToPoint(client), 0.1f);
  EXPECT_EQ(arrivals, 0);
  Step(8);  // half of the 0.25 s turn
  EXPECT_EQ(arrivals, 0);
  EXPECT_FALSE(client.IsReachedTarget);
  ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }, 16));
  EXPECT_TRUE(client.IsReachedTarget);
  EXPECT_NEAR(client.GetTransform().Rotation().EulerAngles().y, 90.0f, 0.01f);

  // A further second at rest must not repeat either event.
  Step(64);
  EXPECT_EQ(stops, std::vector<bool>{true});
  EXPECT_EQ(arrivals, 1);
  // The stack going from empty to carrying is reported while standing.
  engine::GameObject& item = engine::GameObject::Create("Water");
  ASSERT_TRUE(client.Inventory()->TryAddGoods(&item.AddComponent<Goods>()));
  Step(2);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(stops, (std::vector<bool>{true, false}));
}

TEST_F(ClientWalkTest, AKilledTurnNeverReportsArrival) {
  StockedShelf& first = MakeShelf(Item::ShelfType::Water, 3, {{4, 0, 3}});
  StockedShelf& second = MakeShelf(Item::ShelfType::Snack, 3, {{4, 0, 3.5f}});
  PointOf(first, 0).SetRotation(engine::Quaternion::Euler(0, 180, 0));
  Client& client = TakeCustomer();
  std::vector<ITarget*> arrivedAt;
  int stops = 0;
  Walker(client).Stoped += engine::Action<bool>([&](bool) { ++stops; });
  // The first letter of the target member read here is Cyrillic, so the name typed with a Latin C
  // doesn't match it.
  client.CLientWaitAtShelf +=
      engine::Action<Client*>([&](Client* c) { arrivedAt.push_back(c->СurrentTarget.Get()); });
  client.Init(Queue({&first, &second, spawner}));

  ASSERT_TRUE(StepUntil([&] { return stops == 1; }));
  client.SetNextTarget();  // on to the second shelf while the first turn runs
  ASSERT_TRUE(StepUntil([&] { return !arrivedAt.empty(); }));
  // One second is four times the turn, so a first turn that was still alive would have reported
  // its arrival by now.
  Step(64);
  EXPECT_EQ(arrivedAt, std::vector<ITarget*>{&second});
}

TEST_F(ClientWalkTest, AnEmptyQueueEndsAtTheExit) {
  Client& client = TakeCustomer();
  client.Init({});
  EXPECT_EQ(client.СurrentTarget.Get(), spawner);
  EXPECT_EQ(Walker(client).Point(), &PointOf(*spawner, 0));
  EXPECT_EQ(PointOf(*spawner, 0).Model(), &client);
}

TEST_F(ClientWalkTest, AFullStationSendsTheCustomerToTheExitAtOnce) {
  StockedShelf& shelf = MakeShelf(Item::ShelfType::Water, 3, {{4, 0, 3}});
  // The shelf has a single point, and this customer holds it although no frame has run yet: points
  // are reserved on Init, not on arrival.
  Client& other = TakeCustomer({1, 0, 1});
  other.Init(Queue({&shelf, spawner}));
  Client& client = TakeCustomer();
  client.Init(Queue({&shelf, spawner}));
  EXPECT_EQ(client.СurrentTarget.Get(), spawner);
  EXPECT_EQ(PointOf(shelf, 0).Model(), &other);
  EXPECT_EQ(Walker(client).Point(), &PointOf(*spawner, 0));
}

TEST_F(ClientWalkTest, ACustomerSentToAFullExitWaitsAndThenLeaves) {
  Client& holderA = TakeCustomer({-5, 0, 0});
  Client& holderB = TakeCustomer({-6, 0, 0});
  // Both exit points are taken by hand, so the customer gets the exit as its target but no point,
  // and picks one up in the frame after it is cleared.
  PointOf(*spawner, 0).Add(&holderA);
  PointOf(*spawner, 1).Add(&holderB);
  Client& client = TakeCustomer();
  int left = 0;
  client.ClientLeft += engine::Action<Client*>([&](Client*) { ++left; });
  client.Init({});
  EXPECT_EQ(client.СurrentTarget.Get(), spawner);
  EXPECT_EQ(Walker(client).Point(), nullptr);
  EXPECT_TRUE(Walker(client).IsWaitingForExit());
  Step(30);
  EXPECT_EQ(Walker(client).Point(), nullptr);

  PointOf(*spawner, 1).Clear();
  Step();
  EXPECT_EQ(Walker(client).Point(), &PointOf(*spawner, 1));
  ASSERT_TRUE(StepUntil([&] { return left > 0; }));
  EXPECT_EQ(left, 1);
}

struct SpacingCase {
  bool aheadHasCart;
  bool thisHasCart;
  float spacing;
};

// The parameter interface is added to the fixture because that already derives from the test base
// class; the leading colons pick GoogleTest's namespace.
class ClientLineSpacingTest : public ClientWalkTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(ClientLineSpacingTest, TheSecondCustomerStandsBehindTheFirstByCarts) {
  const SpacingCase c = GetParam();
  Cashier& desk = MakeStation<Cashier>("Desk", {{0, 0, 0}, {0, 0, -1}, {0, 0, -2}});
  Client& ahead = TakeCustomer({1, 0, 0});
  ahead.isHaveCart = c.aheadHasCart;
  ahead.InitCashier(Queue({&desk, spawner}));
  Client& behind = TakeCustomer({2, 0, 0});
  behind.isHaveCart = c.thisHasCart;
  behind.InitCashier(Queue({&desk, spawner}));

  EXPECT_EQ(Walker(ahead).Point(), &PointOf(desk, 0));
  testing::ExpectNear(PointOf(desk, 0).Position(), {0, 0, 0}, 1e-6f, "point 0 never moves");
  EXPECT_EQ(Walker(behind).Point(), &PointOf(desk, 1));
  testing::ExpectNear(PointOf(desk, 1).Position(), {0, 0, -c.spacing}, 1e-5f);
}

// The values follow a base of 1.8, plus 1.2 when the customer ahead has a cart, less 0.4 when the
// one behind has: with both, 1.8 + 1.2 - 0.4 = 2.6.
INSTANTIATE_TEST_SUITE_P(Carts, ClientLineSpacingTest,
                         ::testing::Values(SpacingCase{true, true, 2.6f}, SpacingCase{true, false, 3.0f},
                                           SpacingCase{false, true, 1.4f}, SpacingCase{false, false, 1.8f}));

TEST_F(ClientWalkTest, ALineMovesUpAtTheDeskWhileShelfCustomersStay) {
  Cashier& desk = MakeStation<Cashier>("Desk", {{0, 0, 0}, {0, 0, -1}, {0, 0, -2}, {0, 0, -3}});
  std::vector<Client*> line;
  for (int i = 0; i < 4; ++i) {
    line.push_back(&TakeCustomer({3.0f + i, 0, 0}));
    line.back()->InitCashier(Queue({&desk, spawner}));
  }
  line[0]->SetNextTarget();  // served: on to the exit
  // Runs from the front, so that each customer finds the point ahead of it already vacated.
  for (size_t i = 1; i < desk.ClientTargetPoints().size(); ++i) {
    if (Client* waiting = PointOf(desk, i).Model()) waiting->UpdateCashierTargetPoint();
  }
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(PointOf(desk, i).Model(), line[i + 1]) << "point " << i;
  EXPECT_TRUE(PointOf(desk, 3).IsEmpty());
  testing::ExpectNear(PointOf(desk, 0).Position(), {0, 0, 0}, 1e-6f);

  StockedShelf& shelf = MakeShelf(Item::ShelfType::Water, 3, {{4, 0, 3}, {5, 0, 3}});
  Client& first = TakeCustomer({4, 0, 2});
  first.Init(Queue({&shelf, spawner}));
  Client& second = TakeCustomer({5, 0, 2});
  second.Init(Queue({&shelf, spawner}));
  first.SetNextTarget();
  // At a shelf the same call leaves the customer where it is, though point 0 has just become free.
  second.UpdateCashierTargetPoint();
  EXPECT_EQ(Walker(second).Point(), &PointOf(shelf, 1));
  EXPECT_TRUE(PointOf(shelf, 0).IsEmpty());
}

TEST_F(ClientWalkTest, ARandomEmptyPointIsDrawnAmongTheFreeOnes) {
  Cashier& desk = MakeStation<Cashier>("Desk", {{0, 0, 0}, {0, 0, -1}, {0, 0, -2}});
  Client& holder = TakeCustomer({1, 0, 0});
  PointOf(desk, 1).Add(&holder);
  Client& client = TakeCustomer();
  ASSERT_TRUE(Walker(client).SelectRandomEmptyPoint(&desk));
  EXPECT_NE(Walker(client).Point(), &PointOf(desk, 1));
  EXPECT_EQ(Walker(client).Point()->Model(), &client);
  // One of these two points already belongs to the drawn customer; filling both leaves none free
  // whichever was drawn.
  PointOf(desk, 0).Add(&holder);
  PointOf(desk, 2).Add(&holder);
  Client& late = TakeCustomer();
  EXPECT_FALSE(Walker(late).SelectRandomEmptyPoint(&desk));
  EXPECT_EQ(Messages(engine::LogLevel::Warning).back(), "No empty points CustomerSpawner.");
}

}  // namespace
}  // namespace Kestrolane
