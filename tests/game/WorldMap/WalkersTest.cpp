/*
 * Checks the life around a store on the map: how many customers and cars its level allows, how
 * cars appear and drive, and how a customer walks in, leaves and is replaced. StoreConfig rows
 * turn the store's level into counts, which CustomerSpawner uses to cap its spawning and to show
 * cars one after another. StoreZone takes a customer at the entrance and, after a wait, sends it
 * back to the spawner, whose exit points return it to the pool. Physics contacts are sent by hand.
 */
#include "game/WorldMap/CustomerSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world/physics/BoxCollider.h"
#include "game/WorldMap/CarController.h"
#include "game/WorldMap/ClientAround.h"
#include "game/WorldMap/StoreZone.h"
#include "tests/game/support/CustomerStoreTest.h"

namespace Kestrolane {
namespace {

// The entrance with its trigger notice reachable, as the physics step would send it.
class TestStoreZone : public StoreZone {
 public:
  using StoreZone::OnTriggerEnter;
};

// The walkers of one store made in code: the floor and the "Customer" pool of the store fixture
// (no store coordinator), an entrance with two wait points and a spawner with two exit points.
class MapWalkersTest : public testing::CustomerStoreTest {
 protected:
  // Rows are kept in the order given, which lets a test pass them unsorted.
  std::shared_ptr<StoreConfig> Table(std::vector<StoreConfig::LevelData> rows) {
    auto table = std::make_shared<StoreConfig>();
    table->Levels = std::move(rows);
    return table;
  }

  // Indices in missing become null entries instead of being left out, so the other cars keep their
  // positions in the list.
  CustomerSpawner& MakeSpawner(std::shared_ptr<StoreConfig> table, size_t carCount = 0,
                               std::vector<size_t> missing = {}) {
    engine::GameObject& object = engine::GameObject::Create("Walkers");
    // Inactive until the table and the cars are set, so the spawner starts with both in place.
    object.SetActive(false);
    auto& walkers = object.AddComponent<CustomerSpawner>();
    walkers.storeConfig = std::move(table);
    for (size_t i = 0; i < carCount; ++i) {
      const bool gone = std::find(missing.begin(), missing.end(), i) != missing.end();
      walkers.cars.emplace_back(gone ? nullptr : &engine::GameObject::Create("Car" + std::to_string(i)));
    }
    object.SetActive(true);
    return walkers;
  }

  // Reads the car directly, so it must not be asked about an index that was made missing.
  bool CarShown(const CustomerSpawner& walkers, size_t i) const { return walkers.cars[i]->ActiveSelf(); }
};

TEST_F(MapWalkersTest, TheHighestLevelRowAtOrBelowTheStoresLevelSetsTheCounts) {
  struct Case {
    std::vector<int32_t> levels;
    int32_t storeLevel;
    int32_t maxCustomers;  // rows give 100 + their level
    int32_t cars;
  };
  // For level 5 the rows 0, 3 and 7 give row 3, hence 103 customers and 3 cars. The unsorted {7,
  // 0, 3} at level 9 must still pick 7, so the order of rows has no say. With {1, 4} at level 0 no
  // row fits, and the spawner keeps 10 customers and no cars.
  for (const Case& c : std::vector<Case>{
           {{0, 3, 7}, 5, 103, 3}, {{0, 3, 7}, 2, 100, 0}, {{7, 0, 3}, 9, 107, 7}, {{1, 4}, 0, 10, 0}}) {
    SCOPED_TRACE("store level " + std::to_string(c.storeLevel));
    std::vector<StoreConfig::LevelData> rows;
    for (int32_t level : c.levels) rows.push_back({level, 100 + level, level});
    CustomerSpawner& walkers = MakeSpawner(Table(rows));
    walkers.SetMaxCustomersForLevel(c.storeLevel);
    EXPECT_EQ(walkers.MaxCustomers(), c.maxCustomers);
    EXPECT_EQ(walkers.NumOfCar(), c.cars);
  }
}

TEST_F(MapWalkersTest, CarsAppearTwoSecondsApartAndAMissingCarCostsNoWait) {
  // The level allows three cars, but the middle one is null.
  CustomerSpawner& walkers = MakeSpawner(Table({{0, 5, 3}}), 3, {1});
  EXPECT_FALSE(CarShown(walkers, 0)) << "hidden at first";
  walkers.SetMaxCustomersForLevel(0);
  // The first car needs no wait and shows within the call itself.
  EXPECT_TRUE(CarShown(walkers, 0));
  EXPECT_FALSE(CarShown(walkers, 2));
  // 1.9 s are just too short and 2.1 s enough for the next car. Waiting for the missing one as
  // well would have delayed it to 4 s.
  Step(static_cast<int>(1.9f / kFrame));
  EXPECT_FALSE(CarShown(walkers, 2));
  Step(static_cast<int>(0.2f / kFrame));
  EXPECT_TRUE(CarShown(walkers, 2));
}

TEST_F(MapWalkersTest, ACarShuttlesBetweenItsWaypointsForwardOrInReverse) {
  for (bool reversing : {false, true}) {
    SCOPED_TRACE(reversing ? "reversing" : "forward");
    engine::GameObject& object = engine::GameObject::Create("Road");
    // Kept inactive so the route, delay and direction are set before the controller starts.
    object.SetActive(false);
    auto& road = object.AddComponent<CarController>();
    engine::GameObject& body = engine::GameObject::Create("Body");
    road.car = engine::Ref<engine::GameObject>(&body);
    road.waypoints = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}};
    road.startDelay = 1.0f;
    road.isReversing = reversing;
    object.SetActive(true);
    Step();
    EXPECT_FALSE(body.ActiveSelf()) << "hidden before its delay";
    Step(static_cast<int>(1.0f / kFrame));
    EXPECT_TRUE(body.ActiveSelf());
    std::vector<int32_t> visited;
    for (int i = 0; i < static_cast<int>(10.0f / kFrame); ++i) {
      // Notes the target index only when it changes, which turns 10 s of frames into a short list
      // of waypoints.
      if (visited.empty() || visited.back() != road.CurrentWaypointIndex())
        visited.push_back(road.CurrentWaypointIndex());
      Step();
    }
    // It starts on waypoint 0, so it heads on at once; 20 units at 10 units a second: a waypoint
    // every 2 s or so.
    const std::vector<int32_t> expected =
        reversing ? std::vector<int32_t>{2, 1, 0, 2, 1} : std::vector<int32_t>{1, 2, 0, 1, 2};
    // The route is a loop whose closing leg is about 28.3 units, so it takes 2.8 s instead of 2 s.
    // In reverse that leg comes up twice before the fifth target, at about 9.7 s, which still fits
    // the 10 s. Only the start of the list is compared, so further targets do no harm.
    ASSERT_GE(visited.size(), expected.size());
    EXPECT_EQ(std::vector<int32_t>(visited.begin(), visited.begin() + static_cast<long>(expected.size())),
              expected);
  }
}

TEST_F(MapWalkersTest, CustomersWalkToTheEntranceAndBackAndReturnToThePool) {
  // The pool has to exist before the spawner is activated with this template.
  MakeCustomerPool();
  ASSERT_TRUE(customerTemplate);

  auto& zone = MakeStation<TestStoreZone>("Entrance", {{10, 0, 0}, {12, 0, 0}});
  zone.timeWaitToEnter = 1.0f;
  engine::GameObject& object = engine::GameObject::Create("Walkers");
  object.SetActive(false);
  auto& walkers = object.AddComponent<CustomerSpawner>();
  // One row for level 0 that allows two customers and no cars.
  walkers.storeConfig = Table({{0, 2, 0}});
  walkers._templatesClient = {customerTemplate};
  walkers._storeZone = engine::Ref<StoreZone>(&zone);
  walkers._disableClientPoints = {engine::Ref<ClientTargetPoint>(MakePoint(object, {-10, 0, 0})),
                                  engine::Ref<ClientTargetPoint>(MakePoint(object, {-12, 0, 0}))};
  walkers.spawnInterval = 2.0f;
  // Zone and spawner refer to each other: the spawner sends customers to the zone, and the zone
  // sends them back. Both links are set before activation.
  zone._customerSpawner = engine::Ref<CustomerSpawner>(&walkers);
  object.SetActive(true);

  walkers.Init();  // no offline-income record: the defaults, with an error
  walkers.SetMaxCustomersForLevel(0);
  // 5 s at an interval of 2 s leave time for two spawns.
  Step(static_cast<int>(5.0f / kFrame));
  EXPECT_EQ(walkers.CurrentCustomerCount(), 2) << "capped by the level row";
  ASSERT_EQ(walkers.Clients().size(), 2u);
  // This reference stays usable after the customer has left, because the pool deactivates the
  // object and does not destroy it.
  Client& first = *walkers.Clients()[0];
  EXPECT_EQ(first.СurrentTarget.Get(), static_cast<ITarget*>(&zone));

  // The first enters the store: after the wait it heads back to a free exit point of the spawner.
  first.GetGameObject().AddComponent<engine::BoxCollider>();
  // Calls the trigger directly with the customer's new collider, so the test does not depend on it
  // reaching the entrance.
  zone.OnTriggerEnter(*first.GetComponent<engine::Collider>());
  Step(static_cast<int>(1.1f / kFrame));
  // 1.1 s are just past the zone's wait of 1 s, so the target has switched from the entrance to
  // the spawner.
  EXPECT_EQ(first.СurrentTarget.Get(), static_cast<ITarget*>(&walkers));
  // The count falls once the customer reaches its exit point, and that frees the place for a new
  // one.
  ASSERT_TRUE(StepUntil([&] { return walkers.CurrentCustomerCount() == 1; }));
  EXPECT_FALSE(first.GetGameObject().ActiveSelf()) << "back in the pool";
  EXPECT_EQ(walkers.Clients().size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return walkers.CurrentCustomerCount() == 2; })) << "replaced at the next spawn";
}

}  // namespace
}  // namespace Kestrolane
