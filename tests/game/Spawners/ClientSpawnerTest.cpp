/*
 * Checks when customers appear, how many, where they go first and how they leave. Stations are put
 * into the game's lists, UpdateStateSpeed or OnSpawned turns their count into a customer limit and
 * a spawn interval, and stepping the runtime lets the spawner act on both. Shelf choices are
 * random, so they are sampled many times and compared with their expected share. The final test
 * sends 200 customers through a whole visit twice and expects the same course both times.
 */
#include "game/Spawners/ClientSpawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "game/Client/Client.h"
#include "game/Client/ClientMover.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Table.h"
#include "tests/game/support/CustomerStoreTest.h"

namespace Kestrolane {
namespace {

using Kind = Item::ShelfType;
using testing::StockedShelf;

// The helpers put stations straight into the game's lists, which by itself changes neither limit
// nor interval. A test calls UpdateStateSpeed when the new count should take effect.
class ClientSpawnerTest : public testing::CustomerStoreTest {
 protected:
  void AddShelves(int count) {
    for (int i = 0; i < count; ++i) game->Shelves().emplace_back(&MakeShelf(Kind::Water, 1));
  }
  void AddDesk() { game->CashRegisters().emplace_back(&MakeStation<Cashier>("Desk", {{0, 0, 0}})); }
  void AddCartStand() { game->ParkCarts().emplace_back(&MakeStation<ParkCart>("Carts", {{0, 0, 0}})); }
  void AddTable() { game->Tables().emplace_back(&MakeStation<Table>("Table", {{0, 0, 0}})); }
};

TEST_F(ClientSpawnerTest, ThePaceRampsOncePerChangeOfTheStationCount) {
  BuildStore(5);
  Step();
  struct Row {
    const char* what;
    int shelves;
    bool desk;
    bool cartStand;
    int32_t addedClients;
    float interval;
  };
  // From 0 stations: 1 shelf (c 1), 3 shelves (c 3), + desk + cart stand (c 6), + 1 shelf... each
  // change is one step of 0.25 s from 2 s.
  const std::vector<Row> rows = {{"c = 1", 1, false, false, 2, 1.75f},
                                 {"c = 3", 2, false, false, 4, 1.5f},
                                 {"c = 5 with a desk and a stand is 6", 0, true, true, 9, 1.25f},
                                 {"the same count again", 0, false, false, 9, 1.25f}};
  for (const Row& row : rows) {
    AddShelves(row.shelves);
    if (row.desk) AddDesk();
    if (row.cartStand) AddCartStand();
    game->UpdateStateSpeed();
    EXPECT_EQ(spawner->MaxClients(), 5 + row.addedClients) << row.what;
    EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, row.interval) << row.what;
  }
  EXPECT_FLOAT_EQ(spawner->SpeedClient, 5.5f);
}

TEST_F(ClientSpawnerTest, FromFiveToSixStationsAddsNineAndOneStep) {
  BuildStore(5);
  AddShelves(2);
  AddDesk();
  AddCartStand();
  game->UpdateStateSpeed();
  // Two shelves, a desk and a stand are four stations, and having both a desk and a stand counts
  // as one more.
  ASSERT_EQ(spawner->StationCount(), 5);
  EXPECT_EQ(spawner->MaxClients(), 5 + 8);
  // Remembered so that the check covers the one step from 5 to 6 and not the steps before it.
  const float before = spawner->SecondsBetweenSpawn;
  AddShelves(1);
  game->UpdateStateSpeed();
  EXPECT_EQ(spawner->MaxClients(), 5 + 9);
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, before - 0.25f);
}

TEST_F(ClientSpawnerTest, TheIntervalStaysWithinItsBounds) {
  BuildStore(5);
  // A negative step lengthens the interval: 2 + 20 = 22 is held to 10. The step of 50 then gives
  // 10 - 50 = -40, held to 0.5.
  config->StepSpeedSpawn = -20.0f;
  AddShelves(1);
  game->UpdateStateSpeed();
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, 10.0f) << "a negative step never lifts it above 10";
  config->StepSpeedSpawn = 50.0f;
  // Another shelf is needed, because without a new count the update would not apply the step at
  // all.
  AddShelves(1);
  game->UpdateStateSpeed();
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, 0.5f) << "nor drops it below the minimum";
}

TEST_F(ClientSpawnerTest, ARestoredStoreStepsOncePerReopenedZone) {
  BuildStore(5);
  Step();
  AddShelves(1);
  game->UpdateStateSpeed();
  AddDesk();
  game->UpdateStateSpeed();
  AddTable();
  game->UpdateStateSpeed();
  // Three updates with a new count each time give 2 - 0.75 = 1.25 s. The same three stations added
  // before a single update would have cost one step, leaving 1.75 s.
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, 2.0f - 3 * 0.25f);
  EXPECT_EQ(spawner->MaxClients(), 5 + 4);
}

TEST_F(ClientSpawnerTest, BuyingAStationRampsThePaceAsReopeningOneDoes) {
  MakeSave(1);
  BuildStore(5);
  Step();
  // OnSpawned enters the station and updates the pace by itself, so no call to UpdateStateSpeed
  // follows. The desk makes the count 1 and adds two customers, the table makes it 2 and adds
  // three.
  game->OnSpawned(&MakeStation<Cashier>("Desk", {{0, 0, 0}}));
  EXPECT_EQ(spawner->MaxClients(), 5 + 2);
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, 1.75f);
  game->OnSpawned(&MakeStation<Table>("Table", {{0, 0, 0}}));
  EXPECT_EQ(spawner->MaxClients(), 5 + 3);
  EXPECT_FLOAT_EQ(spawner->SecondsBetweenSpawn, 1.5f);
}

TEST_F(ClientSpawnerTest, InTheFirstStoreNobodyComesBeforeTheFirstFilling) {
  MakeSave(0);
  BuildStore(5, 2, 0);
  AddShelves(1);
  // Five seconds, well beyond the 2 s interval, so it is the missing flag and not the timer that
  // keeps the store empty.
  Step(64 * 5);
  EXPECT_TRUE(spawner->Clients().empty());
  Store().SetInt("FillGoodFirst0", 1);
  Step(2);
  EXPECT_EQ(spawner->Clients().size(), 1u);
}

TEST_F(ClientSpawnerTest, InALaterStoreTheFirstCustomerComesAtOnceWithOneShelf) {
  MakeSave(1);
  BuildStore(5, 2, 1);
  AddShelves(1);
  // Two frames are far less than the 2 s interval, so this customer cannot have waited for the
  // timer.
  Step(2);
  EXPECT_EQ(spawner->Clients().size(), 1u);
}

TEST_F(ClientSpawnerTest, WithMoreShelvesTheFirstCustomerWaitsOneInterval) {
  MakeSave(1);
  BuildStore(5, 2, 1);
  AddShelves(2);
  // The interval of 2 s is 128 frames. The checks at 126 and 130 leave two frames on either side
  // of it.
  Step(64 * 2 - 2);
  EXPECT_TRUE(spawner->Clients().empty());
  Step(4);
  EXPECT_EQ(spawner->Clients().size(), 1u);
}

TEST_F(ClientSpawnerTest, AnEmptyShelfListRestartsTheTimerAndAFailedChoiceDoesNot) {
  MakeSave(1);
  BuildStore(5, 2, 1);
  // Three seconds with a restart at 2 s leave about 1 s on the timer.
  Step(64 * 3);
  EXPECT_LT(spawner->ElapsedTime(), 2.0f) << "no shelves: the timer restarts";
  StockedShelf& full = MakeShelf(Kind::Water, 1);
  // The shelf's only place is taken, so no choice can succeed although there are goods on it.
  full.ClientTargetPoints()[0]->Add(&TakeCustomer());
  game->Shelves().emplace_back(&full);
  Step(64 * 3);
  // About 1 s from before plus 3 s make 4. A restart on the failed choice would have kept the
  // timer under 2.
  EXPECT_GT(spawner->ElapsedTime(), 3.5f) << "no shelf given: tried again next frame";
  EXPECT_TRUE(spawner->Clients().empty());
}

TEST_F(ClientSpawnerTest, ThreeOrSixKindsFallBackToTheRandomShelf) {
  BuildStore();
  Step();
  StockedShelf& full = MakeShelf(Kind::Water, 10);
  StockedShelf& few = MakeShelf(Kind::Snack, 1);
  game->Shelves() = {engine::Ref<Shelf>(&full), engine::Ref<Shelf>(&few)};
  for (const std::vector<Kind>& kinds :
       {std::vector<Kind>{Kind::Water, Kind::Snack, Kind::Donut},
        std::vector<Kind>{Kind::Water, Kind::Snack, Kind::Donut, Kind::Cake, Kind::Candy, Kind::Bread}}) {
    game->ListShelfType = kinds;
    // No group choice is made for these numbers of kinds, and null sends GetShelf to the random
    // pick.
    EXPECT_EQ(game->RandomGroupShelf(game->Shelves()), nullptr);
    int fullPicked = 0;
    for (int i = 0; i < 2000; ++i) fullPicked += game->GetShelf() == &full ? 1 : 0;
    // Ten goods against one make no difference here: both shelves come up about equally often.
    EXPECT_NEAR(fullPicked / 2000.0, 0.5, 0.05) << kinds.size() << " kinds";
  }
}

TEST_F(ClientSpawnerTest, WithAllShelvesEmptyTheFallbackNeedsAFreePoint) {
  BuildStore();
  Step();
  StockedShelf& free = MakeShelf(Kind::Water, 0);
  StockedShelf& taken = MakeShelf(Kind::Snack, 0);
  taken.ClientTargetPoints()[0]->Add(&TakeCustomer());
  game->Shelves() = {engine::Ref<Shelf>(&free), engine::Ref<Shelf>(&taken)};
  // With nothing on any shelf no kind can be the fullest, so the choice falls to the random pick.
  EXPECT_EQ(game->FullestShelfType(game->Shelves()), Kind::None);
  std::set<Shelf*> picked;
  for (int i = 0; i < 200; ++i) picked.insert(game->GetShelf());
  // Drawing the occupied shelf yields null and not a second draw, which is why null belongs to the
  // expected set. With 200 draws it is practically certain that both outcomes occur.
  EXPECT_EQ(picked, (std::set<Shelf*>{nullptr, &free}));
}

TEST_F(ClientSpawnerTest, TheFullestOfFourKindsIsChosenFiveTimesInEight) {
  BuildStore();
  Step();
  for (Kind kind : {Kind::Water, Kind::Snack, Kind::Donut, Kind::Cake})
    game->Shelves().emplace_back(&MakeShelf(kind, kind == Kind::Donut ? 12 : 2));
  int fullest = 0;
  for (int i = 0; i < 10000; ++i) fullest += game->GetShelf()->ShelfType == Kind::Donut ? 1 : 0;
  // Donut gets 5/8 = 0.625 and the other three kinds share the remaining 3/8. Over 10000 draws the
  // standard deviation is about 0.005, so the tolerance is some three times that.
  EXPECT_NEAR(fullest / 10000.0, 0.625, 0.015);
}

TEST_F(ClientSpawnerTest, TiesGoToTheEarlierKindAndShelf) {
  BuildStore();
  Step();
  StockedShelf& donut = MakeShelf(Kind::Donut, 10);
  StockedShelf& snackA = MakeShelf(Kind::Snack, 5);
  StockedShelf& snackB = MakeShelf(Kind::Snack, 5);
  game->Shelves() = {engine::Ref<Shelf>(&donut), engine::Ref<Shelf>(&snackA), engine::Ref<Shelf>(&snackB)};
  // Stock is added up by kind: two snack shelves of 5 tie with one donut shelf of 10. The donut
  // shelf stands first in the shelf list, so it is the order of kinds that decides.
  EXPECT_EQ(game->FullestShelfType(game->Shelves()), Kind::Snack) << "Snack comes before Donut in the list";
  EXPECT_EQ(Game::ShelfOfType(game->Shelves(), Kind::Snack), &snackA);
  EXPECT_EQ(spawner->SelectMaxQuantityShelfGroup(game->Shelves()), &snackA);
}

TEST_F(ClientSpawnerTest, HalfTheChoicesTakeAFreeDrinkCounter) {
  BuildStore();
  Step();
  // The counter holds no goods, so it cannot be picked for its stock. Its draws come from the
  // early choice and the random fallback.
  StockedShelf& counter = MakeShelf(Kind::Froster, 0);
  counter.isFroster = true;
  StockedShelf& water = MakeShelf(Kind::Water, 10);
  game->ListShelfType = {Kind::Water, Kind::Snack, Kind::Donut, Kind::Cake};
  const std::vector<engine::Ref<Shelf>> shelves = {engine::Ref<Shelf>(&counter), engine::Ref<Shelf>(&water)};
  int counterPicked = 0;
  for (int i = 0; i < 4000; ++i) counterPicked += spawner->GetShelf(shelves) == &counter ? 1 : 0;
  // Half at once; of the other half the group choice gives Water 5/8 of the time and the random
  // fallback takes the counter in half of the rest: 1/2 + 1/2 × 3/8 × 1/2.
  EXPECT_NEAR(counterPicked / 4000.0, 0.59375, 0.03);
}

TEST_F(ClientSpawnerTest, ACustomerWhoseFirstStationIsFullLeavesAndFreesItsPlace) {
  BuildStore();
  Step();
  StockedShelf& full = MakeShelf(Kind::Water, 1);
  full.ClientTargetPoints()[0]->Add(&TakeCustomer({9, 0, 9}));
  // Spawning succeeds even though the only place is occupied. The customer finds that out when it
  // is set up, a frame later.
  ASSERT_TRUE(spawner->Spawn(&full));
  Step(2);
  EXPECT_TRUE(spawner->Clients().empty());
  // The customer is off the list but still walking. It holds an exit point and has the spawner as
  // its target, and the place is free again only when it has gone.
  Client* walking = spawner->ClientTargetPoints()[0]->Model();
  ASSERT_NE(walking, nullptr);
  EXPECT_EQ(walking->СurrentTarget.Get(), spawner);
  // An inactive object means that the customer has finished its way out.
  ASSERT_TRUE(StepUntil([&] { return !walking->GetGameObject().ActiveSelf(); }));
  EXPECT_EQ(walking->MaxNumberOfOneGoods(), 0);
}

TEST_F(ClientSpawnerTest, TheFirstStationIsAFreeBoothThenACartStandByChanceThenAShelf) {
  MakeSave(1);
  BuildStore(5, 2, 1);
  StockedShelf& shelf = MakeShelf(Kind::Water, 3);
  game->Shelves().emplace_back(&shelf);
  auto& stand = MakeStation<testing::StockedParkCart>("Carts", {{-3, 0, 3}});
  game->ParkCarts().emplace_back(&stand);
  auto& booth = MakeStation<testing::LitteredBooth>("Booth", {{3, 0, -3}});
  booth.Litter(1);
  game->ExperienceBooths().emplace_back(&booth);
  // A share of 1 makes the chance certain, so the stand is the expected target whenever the booth
  // is passed over.
  spawner->percentClientTakeCart = 1.0f;
  Step(2);
  ASSERT_EQ(spawner->Clients().size(), 1u);
  EXPECT_EQ(spawner->Clients()[0]->СurrentTarget.Get(), &stand) << "a littered booth is passed over";

  // With the litter gone the booth wins over a stand that would be taken for sure, which proves
  // that booths are asked first. Three seconds cover one interval of 2 s but not two.
  booth.Litter(0);
  Step(64 * 3);
  ASSERT_EQ(spawner->Clients().size(), 2u);
  EXPECT_EQ(spawner->Clients()[1]->СurrentTarget.Get(), &booth);
}

TEST_F(ClientSpawnerTest, TheCoordinatorPicksStandsAndBooths) {
  BuildStore();
  auto& empty = MakeStation<testing::StockedParkCart>("A", {{0, 0, 0}});
  auto& fuller = MakeStation<testing::StockedParkCart>("B", {{1, 0, 0}});
  auto& fullest = MakeStation<testing::StockedParkCart>("C", {{2, 0, 0}});
  auto& alsoFullest = MakeStation<testing::StockedParkCart>("D", {{3, 0, 0}});
  fuller.Stock(2);
  fullest.Stock(5);
  alsoFullest.Stock(5);
  for (ParkCart* stand : std::vector<ParkCart*>{&empty, &fuller, &fullest, &alsoFullest})
    game->ParkCarts().emplace_back(stand);
  EXPECT_EQ(game->GetParkCart(), &fullest) << "ties go to the earlier stand";
  // Occupying the place of the first choice leaves the equally full stand behind it as the next
  // best.
  fullest.ClientTargetPoints()[0]->Add(&TakeCustomer());
  EXPECT_EQ(game->GetParkCart(), &alsoFullest) << "only available stands";
  EXPECT_EQ(game->FindParkCartMinCount(), nullptr) << "no stand filled yet";
  // The search for the least filled stand considers only those with IsInit set. Of 2 and 5 it
  // returns the one with 2, and the empty stand stays out although it has fewer.
  fuller.IsInit = true;
  alsoFullest.IsInit = true;
  EXPECT_EQ(game->FindParkCartMinCount(), &fuller);

  // No booth has been added yet, so null is the answer for an empty list too.
  EXPECT_EQ(game->GetExperienceBoothEmpty(), nullptr);
  auto& littered = MakeStation<testing::LitteredBooth>("Booth", {{0, 0, 5}});
  littered.Litter(1);
  auto& clean = MakeStation<testing::LitteredBooth>("Booth", {{0, 0, 6}});
  game->ExperienceBooths() = {engine::Ref<ExperienceBooth>(&littered), engine::Ref<ExperienceBooth>(&clean)};
  EXPECT_EQ(game->GetExperienceBoothEmpty(), &clean);
}

TEST_F(ClientSpawnerTest, CustomersMadeElsewhereAndTheUncalledHelpers) {
  BuildStore();
  Step();
  spawner->SpeedClient = 3.0f;
  Client* restored = spawner->SpawnClientByName("Customer", nullptr);
  ASSERT_NE(restored, nullptr);
  // A customer made by name is not sent walking: its agent stays disabled, but it already has the
  // spawner's current speed and counts in the list.
  EXPECT_FALSE(restored->Agent()->Enabled());
  EXPECT_EQ(restored->Agent()->Speed(), 3.0f);
  EXPECT_EQ(spawner->Clients().size(), 1u);
  EXPECT_EQ(spawner->SpawnClientByName("Nobody", nullptr), nullptr);

  StockedShelf& shelf = MakeShelf(Kind::Water, 3);
  Client* placed = nullptr;
  // This overload places the customer at a given position and reports it through the callback
  // after its set-up, so the caller must not expect it on return.
  ASSERT_TRUE(spawner->Spawn({4, 0, -4}, &shelf, engine::Action<Client*>([&](Client* c) { placed = c; })));
  EXPECT_EQ(placed, nullptr) << "set up a frame later";
  Step(2);
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->СurrentTarget.Get(), &shelf);
  EXPECT_TRUE(placed->Agent()->IsOnNavMesh());
  EXPECT_EQ(spawner->Clients().size(), 2u);

  std::vector<engine::Ref<Table>> tables;
  for (int i = 0; i < 3; ++i) tables.emplace_back(&MakeStation<Table>("Table", {{10.0f + i, 0, 0}}));
  EXPECT_EQ(spawner->GetTable(tables), tables[2].Get()) << "the last available from index 1";
  // The same customer fills several places here, merely to make them count as occupied.
  tables[2]->ClientTargetPoints()[0]->Add(restored);
  EXPECT_EQ(spawner->GetTable(tables), tables[1].Get());
  tables[1]->ClientTargetPoints()[0]->Add(restored);
  EXPECT_EQ(spawner->GetTable(tables), nullptr) << "index 0 is never chosen";
  // Even with no table to offer, the route has two entries and ends at the spawner, the way out.
  const auto route = spawner->GenerateTableTargets(tables, nullptr);
  ASSERT_EQ(route.size(), 2u);
  EXPECT_EQ(route[1].Get(), spawner);

  Cashier& small = MakeStation<Cashier>("Desk", {{0, 0, 20}});
  Cashier& big = MakeStation<Cashier>("Desk", {{0, 0, 21}, {0, 0, 22}});
  Cashier& alsoBig = MakeStation<Cashier>("Desk", {{0, 0, 23}, {0, 0, 24}});
  const std::vector<engine::Ref<Cashier>> desks = {engine::Ref<Cashier>(&small), engine::Ref<Cashier>(&big),
                                                   engine::Ref<Cashier>(&alsoBig)};
  // Both larger desks have two free places against one at the first desk, and the earlier of the
  // two wins.
  EXPECT_EQ(spawner->GetCashier(desks), &big);
  small.ClientTargetPoints()[0]->Add(restored);
  for (const auto& point : big.ClientTargetPoints()) point->Add(restored);
  for (const auto& point : alsoBig.ClientTargetPoints()) point->Add(restored);
  // A customer is never turned away here: with no free place left, the first desk is returned
  // regardless of its size.
  EXPECT_EQ(spawner->GetCashier(desks), &small) << "all full: the first";
  game->CashRegisters() = desks;
  EXPECT_TRUE(spawner->CheckOverClientAtCashier());
}

// Customers shop at one shelf, are sent on as paid when they arrive, and leave through two exit
// points; the run ends when 200 have been spawned and every one is back in the pool.
class CustomerRunTest : public testing::CustomerStoreTest {
 protected:
  // Plays one complete run and returns the frame at which each customer left, in order of leaving.
  // Comparing two such lists compares the timing of the whole run, not just its outcome.
  std::vector<int> Run() {
    MakeSave(1);
    BuildStore(8, 2, 1);
    // Lowers the minimum interval from 0.5 s, so that the 0.25 s set below lies within the bounds.
    config->MinSpeedSpawn = 0.25f;
    StockedShelf& shelf = MakeShelf(Kind::Water, 5, {{6, 0, 6}, {7, 0, 6}, {8, 0, 6}});
    game->Shelves().emplace_back(&shelf);
    game->UpdateStateSpeed();
    // Set after UpdateStateSpeed, because that call moves the interval by a step of its own.
    spawner->SecondsBetweenSpawn = 0.25f;
    std::set<Client*> watched;
    int spawned = 0;
    std::vector<int> leftAt;
    int frame = 0;
    // Runs until 200 customers have been counted and as many have left. The limit of 38400 frames,
    // ten minutes of game time, ends a run in which a customer got stuck, and the checks after the
    // loop then fail.
    for (; frame < 64 * 600 && (spawned < 200 || static_cast<int>(leftAt.size()) < spawned); ++frame) {
      // Customers taken from the pool wait under the spawner until their set-up a frame later.
      engine::Transform& parent = spawner->GetTransform();
      for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Client* client = parent.GetChild(i).GetGameObject().GetComponent<Client>();
        // Customers are reused from the pool, and insert reports false for one already seen.
        // Without this a returning customer would get a second set of handlers and be counted
        // twice.
        if (client == nullptr || !watched.insert(client).second) continue;
        // Takes the place of a cash desk: the customer is treated as paid while still at the
        // shelf.
        client->CLientWaitAtShelf += engine::Action<Client*>([this](Client* c) { game->OnClientPaid(c); });
        client->ClientLeft +=
            engine::Action<Client*>([&leftAt, &frame](Client*) { leftAt.push_back(frame); });
        client->TargetInited += engine::Action<ITarget*>([&, this](ITarget* target) {
          // Targets other than the shelf are ignored, so a customer is not counted again when it
          // is sent to the exit. At the 200th the limit drops to 0, which stops further spawning
          // while those inside finish.
          if (target == &shelf && ++spawned == 200) testing::SetEditorField(*spawner, "_maxClients", 0);
        });
      }
      Step();
    }
    EXPECT_EQ(spawned, 200);
    EXPECT_EQ(static_cast<int>(leftAt.size()), 200);
    EXPECT_TRUE(spawner->Clients().empty());
    // An exit point still occupied here would mean that a customer left without giving up its
    // place.
    for (const engine::Ref<ClientTargetPoint>& point : spawner->ClientTargetPoints())
      EXPECT_TRUE(point->IsEmpty());
    return leftAt;
  }
};

TEST_F(CustomerRunTest, TwoHundredCustomersThroughTwoExitsAllReturnAndTheRunRepeats) {
  const std::vector<int> first = Run();
  Restart();
  // World components are registered again for the runtime that follows the restart, before the
  // second run builds its store.
  engine::RegisterWorldComponents();
  const std::vector<int> second = Run();
  // Equality of all 200 frame numbers requires the random choices to repeat as well, and nothing
  // from the first run to carry over into the second.
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace Kestrolane
