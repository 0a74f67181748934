/*
 * Sends staff to stations with PerformAction and checks where they stop, how often they report and
 * what a refused order or a lost walker does to the job under way. StaffMover walks and turns the
 * staff member, then the arrival comes back through CustomReachedTarget, which CountingStaff
 * counts. The tests step a frame after making staff and before giving orders. The last test leaves
 * walking aside and checks that hiring wakes staff and sets their speed.
 */
#include "game/AI/StaffMover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/AI/StaffCleaner.h"
#include "game/AI/StaffFiller.h"
#include "game/AI/StaffMovement.h"
#include "game/AI/StaffWaitPoint.h"
#include "game/Systems/HireStaff.h"
#include "game/kit/Components/UpgradableItem.h"
#include "tests/game/AI/StaffFixture.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;

// A behaviour that counts its arrivals.
class CountingStaff : public StaffMovement {
 public:
  // A counter rather than a flag, so that a second report for the same order shows up.
  void CustomReachedTarget() override { ++arrivals; }
  int arrivals = 0;
};

class StaffWalkerTest : public testing::StaffTest {
 protected:
  // A station with two staff points, 5 and 6 units along x.
  StaffWaitPoint& MakeStation() {
    engine::GameObject& object = engine::GameObject::Create("Station");
    StaffWaitPoint& station = object.AddComponent<StaffWaitPoint>();
    // The order matters: the tests expect staff to be sent to the first entry, at x = 5.
    station._staffTargetPoints = {engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, {5, 0, 0})),
                                  engine::Ref<StaffTargetPoint>(MakeStaffPoint(object, {6, 0, 0}))};
    return station;
  }
  static engine::Vector3 PositionOf(const StaffMovement& staff) { return staff.GetTransform().Position(); }
};

TEST_F(StaffWalkerTest, TwoStaffSentToOneStationBothStandOnItsFirstPointAndReportOnce) {
  StaffWaitPoint& station = MakeStation();
  CountingStaff& first = MakeStaff<CountingStaff>("First", {0, 0, 0});
  CountingStaff& second = MakeStaff<CountingStaff>("Second", {0, 0, 3});
  Frames(1);
  first.PerformAction(&station);
  second.PerformAction(&station);
  // At 4 units/s the walks of 5 and about 5.8 units take at most 1.5 s plus the 0.25 s turn, so
  // the rest of the 3 s would reveal a repeated report.
  Frames(3 * 64);
  const engine::Vector3 point = station._staffTargetPoints[0]->Position();
  EXPECT_LT(engine::Vector3::Distance(PositionOf(first), point), StaffMover::kRemainingDistance);
  EXPECT_LT(engine::Vector3::Distance(PositionOf(second), point), StaffMover::kRemainingDistance);
  EXPECT_EQ(first.arrivals, 1);
  EXPECT_EQ(second.arrivals, 1);
  // Standing on a point does not occupy it, which is why the second staff member is not sent on to
  // the point at x = 6.
  EXPECT_TRUE(station._staffTargetPoints[0]->IsEmpty());
}

TEST_F(StaffWalkerTest, AStaffMemberOnThePointReportsAfterTheTurnWithoutMoving) {
  StaffWaitPoint& station = MakeStation();
  // The start is 0.05 units off the point, close enough to count as arrived, and the last check
  // shows that the walker is not snapped onto it.
  CountingStaff& staff = MakeStaff<CountingStaff>("Staff", {5, 0, 0.05f});
  Frames(1);
  staff.PerformAction(&station);
  const int frames = FramesUntil([&] { return staff.arrivals > 0; }, 1.0f);
  // The turn's 0.25 s is 16 frames, counted from the first standing frame.
  EXPECT_GE(frames, 16);
  EXPECT_LE(frames, 18);
  testing::ExpectNear(PositionOf(staff), {5, 0, 0.05f}, 1e-4f);
}

TEST_F(StaffWalkerTest, AStationWithoutStaffPointsIsLoggedAndTheOldPointKept) {
  StaffWaitPoint& station = MakeStation();
  StaffWaitPoint& empty = engine::GameObject::Create("Crowded").AddComponent<StaffWaitPoint>();
  CountingStaff& staff = MakeStaff<CountingStaff>("Staff", {0, 0, 0});
  Frames(1);
  staff.PerformAction(&station);
  // Eight frames are 0.125 s, at most half a unit of the five, so the second order comes in
  // mid-walk.
  Frames(8);
  staff.PerformAction(&empty);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Contains("Crowded To much staffs"));
  EXPECT_EQ(staff.GetComponent<StaffMover>()->Point(), station._staffTargetPoints[0].Get());
  Frames(3 * 64);
  // The refused order does not cancel the first one, which still ends in a single arrival.
  EXPECT_EQ(staff.arrivals, 1);
}

TEST_F(StaffWalkerTest, ADisabledWalkerStillReportsAndADestroyedOneDoesNothing) {
  StaffWaitPoint& station = MakeStation();
  CountingStaff& paused = MakeStaff<CountingStaff>("Paused", {5, 0, 0});
  CountingStaff& gone = MakeStaff<CountingStaff>("Gone", {5, 0, 0});
  Frames(1);
  paused.PerformAction(&station);
  gone.PerformAction(&station);
  // After two frames both are still in their 16-frame turn and have not reported.
  Frames(2);
  paused.GetGameObject().SetActive(false);
  // Only the walker component goes; the behaviour that would count the arrival stays alive. The 32
  // frames that follow are twice the length of the turn.
  engine::Object::Destroy(gone.GetComponent<StaffMover>());
  Frames(32);
  EXPECT_EQ(paused.arrivals, 1);
  EXPECT_EQ(gone.arrivals, 0);
}

TEST_F(StaffWalkerTest, HiringLevelTwoWakesACleanerAndAFillerAtThatLevelsSpeed) {
  auto staffConfig = std::make_shared<UpgradeStaffConfig>();
  // The lists are indexed by level from 0, so level 2 reads 4.5, which differs from the 4 units/s
  // MakeStaff sets.
  staffConfig->speed = {2.0f, 3.0f, 4.5f};
  staffConfig->capacity = {1, 2, 3};
  game->StaffConfig = staffConfig;
  StaffCleaner& cleaner = MakeStaff<StaffCleaner>("Cleaner", {0, 0, 0});
  StaffFiller& filler = MakeStaff<StaffFiller>("Filler", {2, 0, 0});
  // MakeStaff returns active staff, so they are put to sleep here to let LoadStaff() prove that it
  // wakes them.
  cleaner.GetGameObject().SetActive(false);
  filler.GetGameObject().SetActive(false);
  auto makeRow = [](int32_t id) -> UpgradableItem& {
    auto& row = engine::GameObject::Create("Row").AddComponent<UpgradableItem>();
    row._id = id;
    row._maxUpgradeLevel = 5;
    row.Initialize();
    return row;
  };
  UpgradableItem& hire = makeRow(1);
  UpgradableItem& speed = makeRow(2);
  auto& hiring = engine::GameObject::Create("HireStaff").AddComponent<HireStaff>();
  hiring._staffUpgradableItem = engine::Ref<UpgradableItem>(hire);
  hiring._speedStaffUpgradable = engine::Ref<UpgradableItem>(speed);
  hiring.listStaff = {engine::Ref<engine::GameObject>(cleaner.GetGameObject()),
                      engine::Ref<engine::GameObject>(filler.GetGameObject())};
  Frames(1);
  // The preference and both levels are in place before LoadStaff() reads the state of the hiring.
  Store().SetInt("BuyEmployFirst", 1);
  speed.SetUpgradeLevel(2);
  hire.SetUpgradeLevel(2);
  hiring.LoadStaff();
  EXPECT_TRUE(cleaner.GetGameObject().ActiveSelf());
  EXPECT_TRUE(filler.GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(cleaner.GetComponent<engine::NavMeshAgent>()->Speed(), 4.5f);
  EXPECT_FLOAT_EQ(filler.GetComponent<engine::NavMeshAgent>()->Speed(), 4.5f);
}

}  // namespace
}  // namespace Kestrolane
