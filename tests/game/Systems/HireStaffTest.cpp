/*
 * Checks how upgrade rows drive hired staff and the player. Raising a row's level makes its
 * listener look up a value in the store's configuration lists, with the level as a zero-based
 * index, and pass it on to the walker and the inventory. For the hiring row the level is the
 * number of staff that should be active. The fixture supplies the save system, the coordinator
 * with both configurations, and helpers for rows and staff. Levels past the end of a list are
 * tested for staff and for the player, which treat them differently.
 */
#include "game/Systems/HireStaff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/AI/StaffMover.h"
#include "game/Player/Inventory.h"
#include "game/Player/PlayerMover.h"
#include "game/Systems/Game.h"
#include "game/Systems/ManageUIUpgrade.h"
#include "game/Systems/SaveSystem.h"
#include "game/kit/Components/UpgradableItem.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using ::testing::HasSubstr;

// Staff and player upgrade rows over a store's configuration lists of three levels.
class StaffHiringTest : public testing::PlayerFigureTest {
 protected:
  StaffHiringTest() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    // The setup has to be assigned before Initialize, and the save system has to be ready before
    // the coordinator is created.
    save.SetupStartGameConfig = setup;
    save.Initialize();
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    auto staff = std::make_shared<UpgradeStaffConfig>();
    staff->speed = {2.0f, 3.0f, 4.0f};
    staff->capacity = {1, 2, 3};
    game->StaffConfig = staff;
    auto player = std::make_shared<UpgradePlayerConfig>();
    player->speed = {5.0f, 6.0f};
    player->capacity = {4, 6};
    game->PlayerConfig = player;
    Store().SetInt("BuyEmployFirst", 1);
  }

  // The id and the maximum are set before Initialize runs. A maximum of 5 lets the tests raise a
  // row beyond the configuration lists and beyond the number of staff.
  UpgradableItem& MakeRow(int32_t id, int32_t maxLevel = 5) {
    auto& row = engine::GameObject::Create("Row" + std::to_string(id)).AddComponent<UpgradableItem>();
    row._id = id;
    row._maxUpgradeLevel = maxLevel;
    row.Initialize();
    return row;
  }

  // An inactive staff member with a walker and a stack.
  engine::GameObject& MakeStaff(const std::string& name) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<engine::NavMeshAgent>();
    object.AddComponent<StaffMover>();
    object.AddComponent<Inventory>();
    return object;
  }

  static float SpeedOf(engine::GameObject& staff) {
    return staff.GetComponent<engine::NavMeshAgent>()->Speed();
  }
  static int32_t CapacityOf(engine::GameObject& staff) { return staff.GetComponent<Inventory>()->Capacity(); }

  Game* game = nullptr;
};

TEST_F(StaffHiringTest, HiresActivateStaffInOrderAndTheRowsSetTheirSpeedAndCapacity) {
  UpgradableItem& hire = MakeRow(1);
  UpgradableItem& speed = MakeRow(2);
  UpgradableItem& capacity = MakeRow(3);
  engine::GameObject& first = MakeStaff("Cleaner");
  engine::GameObject& second = MakeStaff("Filler");
  auto& hiring = engine::GameObject::Create("HireStaff").AddComponent<HireStaff>();
  hiring._staffUpgradableItem = engine::Ref<UpgradableItem>(hire);
  hiring._speedStaffUpgradable = engine::Ref<UpgradableItem>(speed);
  hiring._capacityStaffUpgradable = engine::Ref<UpgradableItem>(capacity);
  hiring.listStaff = {engine::Ref<engine::GameObject>(first), engine::Ref<engine::GameObject>(second)};
  hiring.Initialize();
  // This frame starts the hiring with every row at level 0, so nobody is active yet.
  Frames(1);
  EXPECT_FALSE(first.ActiveSelf());

  hire.OnUpgrade();
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_FALSE(second.ActiveSelf());
  // The speed and capacity rows are still at level 0, which is the first list entry: speed 2 and
  // capacity 1.
  EXPECT_FLOAT_EQ(SpeedOf(first), 2.0f);
  EXPECT_EQ(CapacityOf(first), 1);

  speed.OnUpgrade();
  capacity.OnUpgrade();
  capacity.OnUpgrade();
  // One speed upgrade selects index 1 (3.0) and two capacity upgrades select index 2 (3), both
  // applied to staff already at work.
  EXPECT_FLOAT_EQ(SpeedOf(first), 3.0f);
  EXPECT_EQ(CapacityOf(first), 3);

  hire.OnUpgrade();
  hire.OnUpgrade();  // beyond the list: the level rises, nobody more comes
  EXPECT_EQ(hire.UpgradeLevel(), 3);
  EXPECT_TRUE(second.ActiveSelf());
  // Staff hired later take the values of the current levels, not those of level 0.
  EXPECT_FLOAT_EQ(SpeedOf(second), 3.0f);
  EXPECT_EQ(CapacityOf(second), 3);

  // A level past the configuration lists is logged with the list and the level, and changes nothing.
  log.Clear();
  capacity.OnUpgrade();
  EXPECT_EQ(CapacityOf(first), 3);
  // The list ends at index 2, so level 3 finds no value. Two staff are active but only one error
  // appears.
  ASSERT_EQ(Messages(engine::LogLevel::Error).size(), 1u);
  EXPECT_THAT(Messages(engine::LogLevel::Error)[0], HasSubstr("UpgradeStaffConfig.capacity"));
  EXPECT_THAT(Messages(engine::LogLevel::Error)[0], HasSubstr("level 3"));

  // Disabled, the hiring no longer follows the rows; hired staff stay.
  hiring.SetEnabled(false);
  speed.OnUpgrade();
  // The row now stands at level 2, which would give 4.0 if the hiring were still listening.
  EXPECT_FLOAT_EQ(SpeedOf(first), 3.0f);
  EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(StaffHiringTest, InitialisingAppliesSpeedAtOnceAndTheHiresTwoSecondsLater) {
  UpgradableItem& hire = MakeRow(1);
  UpgradableItem& speed = MakeRow(2);
  engine::GameObject& staff = MakeStaff("Cleaner");
  auto& hiring = engine::GameObject::Create("HireStaff").AddComponent<HireStaff>();
  hiring._staffUpgradableItem = engine::Ref<UpgradableItem>(hire);
  hiring._speedStaffUpgradable = engine::Ref<UpgradableItem>(speed);
  hiring.listStaff = {engine::Ref<engine::GameObject>(staff)};
  Frames(1);  // started with nobody hired

  // The level is set without OnUpgrade after the start frame, so the staff member appears through
  // the later Initialize call.
  hire.SetUpgradeLevel(1);  // a level loaded after the start
  hiring.Initialize();
  // The wait ends exactly on the 128th frame, which for two seconds makes a frame 1/64 s. The
  // check after 127 frames catches a hire that comes too early.
  Frames(127);
  EXPECT_FALSE(staff.ActiveSelf());
  Frames(1);
  EXPECT_TRUE(staff.ActiveSelf());
  EXPECT_FLOAT_EQ(SpeedOf(staff), 2.0f);
}

TEST_F(StaffHiringTest, AWalkerTakesSpeedsOnlyWhileEnabled) {
  engine::GameObject& staff = MakeStaff("Cleaner");
  staff.SetActive(true);
  auto* mover = staff.GetComponent<StaffMover>();
  mover->ChangeSpeed.Raise(4.5f);
  EXPECT_FLOAT_EQ(SpeedOf(staff), 4.5f);
  mover->SetEnabled(false);
  // The walker is the event's only listener and unsubscribes when disabled, so the speed raised
  // afterwards reaches nobody.
  EXPECT_FALSE(mover->ChangeSpeed.HasListeners());
  mover->ChangeSpeed.Raise(1.0f);
  EXPECT_FLOAT_EQ(SpeedOf(staff), 4.5f);
}

TEST_F(StaffHiringTest, PlayerUpgradesSkipLevelsOutsideTheirLists) {
  UpgradableItem& speed = MakeRow(4);
  UpgradableItem& capacity = MakeRow(5);
  Player& player = MakePlayer(3, [](engine::GameObject& object) { object.AddComponent<PlayerMover>(); });
  auto* mover = player.GetGameObject().GetComponent<PlayerMover>();
  auto& upgrades = engine::GameObject::Create("Upgrades").AddComponent<ManageUIUpgrade>();
  upgrades._speedStaffUpgradable = engine::Ref<UpgradableItem>(speed);
  upgrades._capacityStaffUpgradable = engine::Ref<UpgradableItem>(capacity);
  upgrades._playerMover = engine::Ref<PlayerMover>(*mover);
  upgrades._player = engine::Ref<Player>(player);
  upgrades.Initialize();
  Frames(1);
  // Both rows are at level 0, so the first list entries apply: speed 5 and capacity 4.
  EXPECT_FLOAT_EQ(mover->Options.MoveSpeed, 5.0f);
  EXPECT_EQ(player.Inventory()->Capacity(), 4);

  speed.OnUpgrade();
  capacity.OnUpgrade();
  EXPECT_FLOAT_EQ(mover->Options.MoveSpeed, 6.0f);
  EXPECT_EQ(player.Inventory()->Capacity(), 6);

  log.Clear();
  // Level 2 lies past the two player entries. Unlike the staff lists, this is skipped without an
  // error, and the values of level 1 stay.
  speed.OnUpgrade();
  capacity.OnUpgrade();
  EXPECT_FLOAT_EQ(mover->Options.MoveSpeed, 6.0f);
  EXPECT_EQ(player.Inventory()->Capacity(), 6);
  EXPECT_TRUE(Messages(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Kestrolane
