/*
 * Exercises bonus pickups from spawning to payout. A spawner places copies of templates at points,
 * each pickup counts down its life and pauses while the player stands on it, and a grant either
 * adds money or sends an event that other components answer. The fixture writes the templates as
 * JSON and loads them, and moves the player on and off a pickup by setting positions and stepping
 * frames at 64 to the second. A second fixture adds the bill pile, which the player collects by
 * stepping into its trigger.
 */
#include "game/Bonus/ManagerBonus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Bonus/BonusStaffCleaner.h"
#include "game/Bonus/CreateMoney.h"
#include "game/Bonus/TriggerBonus.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Wallet/Money.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using Kind = ManagerBonus::TypeBonus;

// Pickup templates of the three kinds (tag "Bonus", a 2 × 2 × 2 trigger, 10 s of life), a spawner
// over them, and the player with a collider waiting at (50, 0, 0).
class BonusPickupsTest : public testing::PlayerFigureTest {
 protected:
  // The templates are loaded in the order of their kind numbers, 0 to 2, because Place uses the
  // kind as an index into the list. The world components are registered first, since the templates
  // name a BoxCollider by type.
  BonusPickupsTest() {
    engine::RegisterWorldComponents();
    // Holds the same numbers as the record written next: the spawner is handed this object, while
    // the pickups reach the record through their template.
    config = std::make_shared<BonusRewardConfig>(BonusRewardConfig{60, 30, 45, 10});
    Write(
        "records/BonusReward.json",
        R"({"intervalIntersitial": 60, "intervalReward": 30, "intervalStaffCleaner": 45, "durationOfReward": 10})");
    for (const auto& [name, kind] :
         {std::tuple{"BonusMoney", 0}, std::tuple{"BonusSpeed", 1}, std::tuple{"BonusCleaner", 2}}) {
      Write(
          std::string("templates/") + name + ".template.json",
          std::string(R"({"assets": [{"id": 1, "path": "records/BonusReward"}], "objects": [{"name": ")") +
              name +
              R"(", "tag": "Bonus", "components": [{"type": "BoxCollider", "fields": {"size": [2, 2, 2], "isTrigger": true}},)"
              R"({"type": "TriggerBonus", "fields": {"typeBonus": )" +
              std::to_string(kind) + R"(, "moneyReward": 25, "_bonusRewardConfig": {"ref": 1}}}]}]})");
      templates.push_back(engine::Resources::Load<engine::Template>(std::string("templates/") + name));
    }
    player = &MakePlayer(
        3, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({50, 0, 0});
  }

  // All three kinds share the same points, 10 apart along x, so a pickup's x tells which point was
  // used. Without templates the lists stay empty while the points remain.
  ManagerBonus& MakeSpawner(int points, bool withTemplates = true) {
    auto& object = engine::GameObject::Create("ManagerBonus");
    object.SetActive(false);
    auto& spawner = object.AddComponent<ManagerBonus>();
    spawner._bonusRewardConfig = config;
    for (int i = 0; i < points; ++i) {
      auto& point = engine::GameObject::Create("Point" + std::to_string(i));
      point.GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
      spawner._listPointMoney.emplace_back(point);
      spawner._listPointSpeed.emplace_back(point);
      spawner._listPointStaffCleaner.emplace_back(point);
    }
    if (withTemplates) {
      spawner._bonusMoney = {templates[0]};
      spawner._bonusSpeed = {templates[1]};
      spawner._bonusStaffCleaner = {templates[2]};
    }
    object.SetActive(true);
    return spawner;
  }

  std::vector<engine::GameObject*> Pickups() { return engine::GameObject::FindGameObjectsWithTag("Bonus"); }
  // Steps one frame before returning, so the copy has been through an update when the test gets
  // it.
  TriggerBonus& Place(Kind kind, engine::Vector3 at) {
    auto& copy =
        engine::Instantiate(*templates[static_cast<size_t>(kind)], at, engine::Quaternion::Identity());
    Frames(1);
    return *copy.GetComponent<TriggerBonus>();
  }
  // The frame after the move is what lets the trigger notice the player; a move alone would go
  // unseen. At the origin the player's sphere is well inside a pickup placed there, and at x = 50
  // it is clear of every spawn point.
  void StepOn() {
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
  }
  void StepOff() {
    player->GetTransform().SetPosition({50, 0, 0});
    Frames(1);
  }

  std::shared_ptr<BonusRewardConfig> config;
  std::vector<std::shared_ptr<const engine::Template>> templates;
  Player* player = nullptr;
};

// The pass list holds the points still unused. It is filled when empty and loses one point per
// spawn, so three spawns take it from full to empty and the next round starts afresh. A point used
// twice in a round would leave fewer than 3 places in the set.
TEST_F(BonusPickupsTest, EachPassUsesEveryPointOnce) {
  ManagerBonus& spawner = MakeSpawner(3);
  EXPECT_EQ(ManagerBonus::Instance(), &spawner);
  std::vector<engine::Ref<engine::GameObject>> pass;
  for (int round = 0; round < 3; ++round) {
    std::set<float> places;
    for (int i = 0; i < 3; ++i) {
      spawner.SpawnBonus(spawner._listPointMoney, pass, spawner._bonusMoney);
      Frames(1);
      for (engine::GameObject* pickup : Pickups()) places.insert(pickup->GetTransform().Position().x);
      for (engine::GameObject* pickup : Pickups()) engine::Object::Destroy(pickup);
      // Lets the destruction finish, so the next look at the pickups finds only the new one.
      Frames(1);
    }
    EXPECT_EQ(places.size(), 3u) << round;
    EXPECT_TRUE(pass.empty());
  }
}

// Without points the pass stays empty. With two points and no template, one call still takes a
// point, which leaves 1 in the pass although nothing appears.
TEST_F(BonusPickupsTest, NoPointsSpawnNothingAndNoTemplatesUseThePointsUp) {
  ManagerBonus& none = MakeSpawner(0);
  std::vector<engine::Ref<engine::GameObject>> pass;
  none.SpawnBonus(none._listPointMoney, pass, none._bonusMoney);
  ManagerBonus& bare = MakeSpawner(2, false);
  bare.SpawnBonus(bare._listPointMoney, pass, bare._bonusMoney);
  EXPECT_EQ(pass.size(), 1u);
  Frames(1);
  EXPECT_TRUE(Pickups().empty());
}

TEST_F(BonusPickupsTest, SwitchedOnKindsSpawnEveryIntervalAndTheCleanerOnlyWhereOffered) {
  ManagerBonus& spawner = MakeSpawner(3);
  spawner.TurnOnRewardMoney();
  spawner.TurnOnHireStaffCleaner();  // not offered here
  // Stops one frame short of the 30 s interval; the two frames that follow cross it.
  Frames(30 * 64 - 1);
  EXPECT_TRUE(Pickups().empty());
  Frames(2);
  ASSERT_EQ(Pickups().size(), 1u);
  EXPECT_EQ(Pickups()[0]->GetComponent<TriggerBonus>()->typeBonus, Kind::Money);
  // Ends at 5761 frames, just past 90 s. The pickups of 30 s and 60 s have expired, so the one
  // found is the third, and a cleaner pickup due at 90 s would have made it two.
  Frames(60 * 64);
  EXPECT_EQ(Pickups().size(), 1u);  // the first one's 10 s ran out
}

// The build setting is shared by the whole process, so it is set to its defaults before the first
// press and again at the end, to keep later tests from running as development builds.
TEST_F(BonusPickupsTest, DevelopmentKeyCPlacesACleanerPickupOnlyInDevelopmentBuilds) {
  MakeSpawner(2);
  auto& keyboard = engine::input::Input::Current().GetKeyboard();
  Velmorant::BuildTools::BuildSetting::Apply({});
  keyboard.SetKey(engine::input::Key::C, true);
  Frames(2);
  EXPECT_TRUE(Pickups().empty());
  // Released for a frame so that the second press counts as a new one. The key is then held for
  // two frames and still places only one pickup.
  keyboard.SetKey(engine::input::Key::C, false);
  Frames(1);
  Velmorant::BuildTools::BuildSetting dev;
  dev._dev = true;
  Velmorant::BuildTools::BuildSetting::Apply(dev);
  keyboard.SetKey(engine::input::Key::C, true);
  Frames(2);
  ASSERT_EQ(Pickups().size(), 1u);
  EXPECT_EQ(Pickups()[0]->GetComponent<TriggerBonus>()->typeBonus, Kind::StaffCleaner);
  keyboard.SetKey(engine::input::Key::C, false);
  Velmorant::BuildTools::BuildSetting::Apply({});
}

TEST_F(BonusPickupsTest, LifeTimerPausesWhileThePlayerStandsOnThePickup) {
  TriggerBonus& pickup = Place(Kind::Money, {0, 0, 0});
  // Becomes empty once the pickup is destroyed, so it can be asked when the plain reference no
  // longer may be used.
  engine::Ref<TriggerBonus> alive(&pickup);
  EXPECT_TRUE(pickup.IsCountDown());
  Frames(64);
  StepOn();
  Frames(8);  // 0.125 s, less than the panel's delay
  StepOff();
  EXPECT_TRUE(pickup.IsCountDown());
  // The 64 frames and the one of StepOn make 65 / 64 s, leaving about 8.98 s. Had the 8 frames on
  // the pickup counted as well, the result would be 0.125 s lower, outside the tolerance.
  EXPECT_NEAR(pickup.Duration(), 10.0f - 65.0f / 64.0f, 0.05f);
  StepOn();
  // Twice the pickup's whole life, which it survives because the timer stands still.
  Frames(20 * 64);
  ASSERT_TRUE(alive);
  EXPECT_FALSE(pickup.IsCountDown());
  StepOff();
  // More than the roughly 9 s that are left, so the pickup must now expire.
  Frames(10 * 64);
  EXPECT_FALSE(alive);
}

// First grants each kind with no coordinator present: money pays the template's 25, while speed
// and cleaner raise nothing but are still removed. Then a coordinator supplies the lengths, and
// the events carry 40 and 90.
TEST_F(BonusPickupsTest, EachGrantRaisesItsEventWithItsValueAndRemovesThePickup) {
  std::vector<std::string> heard;
  // Kept in a named variable because the same action has to be given to RemoveListener at the end.
  engine::Action<float> segway = [&](float s) {
    heard.push_back("SHOW_SEGWAY " + std::to_string(static_cast<int>(s)));
  };
  engine::Action<float> cleaner = [&](float s) {
    heard.push_back("SHOW_STAFF_CLEANER " + std::to_string(static_cast<int>(s)));
  };
  vn::corelib::KEvent::AddListener("SHOW_SEGWAY", segway);
  vn::corelib::KEvent::AddListener("SHOW_STAFF_CLEANER", cleaner);

  // Without a coordinator only the money grant has an event.
  for (Kind kind : {Kind::Money, Kind::Speed, Kind::StaffCleaner}) {
    engine::Ref<TriggerBonus> pickup(&Place(kind, {0, 0, 0}));
    pickup->HideTriggerBonus();
    Frames(1);
    EXPECT_FALSE(pickup);
  }
  Frames(2 * 64);
  EXPECT_EQ(money->Value(), 25);
  EXPECT_TRUE(heard.empty());

  auto& gameObject = engine::GameObject::Create("Game");
  // Inactive until the config is set, so the coordinator never wakes without it.
  gameObject.SetActive(false);
  Game& game = gameObject.AddComponent<Game>();
  auto gameConfig = std::make_shared<GameConfig>();
  gameConfig->timeBonusSegway = 40;
  gameConfig->timeHireStaffCleaner = 90;
  game.GameConfig = gameConfig;
  gameObject.SetActive(true);
  for (Kind kind : {Kind::Speed, Kind::StaffCleaner}) {
    TriggerBonus& pickup = Place(kind, {0, 0, 0});
    // Held beyond the life of the pickup. The first call grants and removes it; the second, a
    // frame later, must do nothing, so each event is heard once.
    engine::Action<> grant = pickup.GrantAction();
    grant();
    Frames(1);
    grant();  // the pickup is gone: nothing more
  }
  Frames(1);
  EXPECT_THAT(heard, ::testing::ElementsAre("SHOW_SEGWAY 40", "SHOW_STAFF_CLEANER 90"));
  // Both listeners capture the local list by reference, so they must be gone before the test
  // returns; a later dispatch would write to a dead object.
  vn::corelib::KEvent::RemoveListener("SHOW_SEGWAY", segway);
  vn::corelib::KEvent::RemoveListener("SHOW_STAFF_CLEANER", cleaner);
}

// The first show event switches the cleaner on. The second comes while it is already active and
// away at (9, 0, 9), and must bring it back to the start point; the hide event switches it off.
TEST_F(BonusPickupsTest, CleanerBonusBringsTheCleanerToItsStartAndSendsItAway) {
  auto& cleaner = engine::GameObject::Create("Cleaner");
  cleaner.SetActive(false);
  auto& start = engine::GameObject::Create("Start");
  start.GetTransform().SetPosition({4, 0, 2});
  auto& object = engine::GameObject::Create("BonusStaffCleaner");
  object.SetActive(false);
  auto& bonus = object.AddComponent<BonusStaffCleaner>();
  bonus._staffCleaner = engine::Ref<engine::GameObject>(cleaner);
  bonus.posStartStaff = engine::Ref<engine::GameObject>(start);
  object.SetActive(true);

  vn::corelib::KEvent::Dispatch("SHOW_STAFF_CLEANER", 30.0f);
  Frames(1);
  EXPECT_TRUE(cleaner.ActiveSelf());
  cleaner.GetTransform().SetPosition({9, 0, 9});  // working elsewhere
  vn::corelib::KEvent::Dispatch("SHOW_STAFF_CLEANER", 20.0f);
  Frames(1);
  testing::ExpectNear(cleaner.GetTransform().Position(), {4, 0, 2}, 1e-5f);
  vn::corelib::KEvent::Dispatch("HIDE_STAFF_CLEANER");
  Frames(1);
  EXPECT_FALSE(cleaner.ActiveSelf());
}

// The first run stores the zones as bought. The second sets none, so its routines can only come
// from what was read back after the restart.
TEST_F(BonusPickupsTest, BoughtZonesNineTenElevenStartTheirKindsOnceEachAlsoAfterARestart) {
  for (int run = 0; run < 2; ++run) {
    if (run == 1) {
      // Writes out the record before the restart, as the second run depends on finding it in
      // storage.
      Store().Flush();
      Restart();
      InstallPlayerVariables();
    }
    auto& saveObject = engine::GameObject::Create("Save");
    SaveSystem& save = saveObject.AddComponent<SaveSystem>();
    save.Initialize();
    ManagerBonus& spawner = MakeSpawner(3);
    spawner.isHaveRewardStaffCleaner = true;
    engine::GameObject::Create("Game").AddComponent<Game>();
    if (run == 0) {
      auto zone = [](int32_t id) {
        UnlockableItemData data;
        data.Id = id;
        data.IsUnlocked = true;
        return data;
      };
      save.Data.UnlockableItemsData = {zone(9), zone(10), zone(11)};
    }
    save.SaveData();
    // A repeated save must not start the routines again; a doubled one would show as a second
    // pickup of its kind at 30 s.
    save.SaveData();
    EXPECT_TRUE(spawner.AlreadyAdsRVMoney && spawner.AlreadyAdsRVSpeed && spawner.AlreadyAdsRVStaffCleaner)
        << run;
    // Money and speed every 30 s, the cleaner every 45 s, one routine each; a pickup lives 10 s.
    const auto kinds = [this] {
      std::vector<Kind> found;
      for (engine::GameObject* pickup : Pickups())
        found.push_back(pickup->GetComponent<TriggerBonus>()->typeBonus);
      return found;
    };
    Frames(30 * 64 + 2);
    EXPECT_THAT(kinds(), ::testing::UnorderedElementsAre(Kind::Money, Kind::Speed)) << run;
    // Now at 45 s: the money and speed pickups of 30 s expired at 40 s and the next are due at 60
    // s, so the cleaner stands alone.
    Frames(15 * 64);
    EXPECT_THAT(kinds(), ::testing::ElementsAre(Kind::StaffCleaner)) << run;
  }
}

// A bill pile of the "BonusBill" pool on a 2 × 2 × 2 grid from S at (0, 1, 0), steps 0.5 along x,
// 0.4 up per layer.
class BonusMoneyPileTest : public BonusPickupsTest {
 protected:
  // Sets up the bill pool before the pile is activated, then steps a frame so that the bills exist
  // when the pile is returned. The grid has 2 × 2 × 2 = 8 places.
  CreateMoney& MakePile(int32_t value) {
    Write("templates/BonusBill.template.json",
          R"({"objects": [{"name": "BonusBill", "components": [{"type": "Money", "fields": {}}]}]})");
    auto bill = engine::Resources::Load<engine::Template>("templates/BonusBill");
    vn::corelib::KPool::CreatePrefabPool(bill, {});
    auto& object = engine::GameObject::Create("CreateMoney");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    auto& startPoint = engine::GameObject::Create("S");
    // Parented without keeping its world position; with the pile at the origin, the position set
    // next is the same in local and world terms.
    startPoint.GetTransform().SetParent(&object.GetTransform(), false);
    startPoint.GetTransform().SetPosition({0, 1, 0});
    auto& pile = object.AddComponent<CreateMoney>();
    pile._moneyPrefab = bill;
    pile._moneyValue = value;
    ItemHolderOptions& options = pile._moneyPositionOptions;
    options._rowNumber = 2;
    options._columnNumber = 2;
    options._layersNumber = 2;
    options._startItemPoint = engine::Ref<engine::GameObject>(startPoint);
    options._rowStepX = 0.5f;
    options._columnStep = {0, 0, 0.5f};
    options._layerStepY = 0.4f;
    object.SetActive(true);
    Frames(1);
    return pile;
  }
};

// The pile pays its value, not its number of bills: 3 bills bring 10. Three visits must still pay
// only once.
TEST_F(BonusMoneyPileTest, APileOfTenPaysTenOnceAndSwitchesOff) {
  CreateMoney& pile = MakePile(10);
  EXPECT_EQ(pile.Monies().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    StepOn();
    Frames(2);
    StepOff();
  }
  Frames(64);
  EXPECT_EQ(money->Value(), 10);
  EXPECT_FALSE(pile.GetGameObject().ActiveSelf());
}

// A value of 2 is too small for a single bill, and nothing is paid for it. The pile still switches
// off, so it can't stay behind as an empty trigger.
TEST_F(BonusMoneyPileTest, APileOfTwoHasNoBillsPaysNothingAndSwitchesOff) {
  CreateMoney& pile = MakePile(2);
  EXPECT_TRUE(pile.Monies().empty());
  StepOn();
  Frames(64);
  EXPECT_EQ(money->Value(), 0);
  EXPECT_FALSE(pile.GetGameObject().ActiveSelf());
}

// Places fill along x first, then along z, then upwards: the second bill is at x = 0.5, the third
// at z = 0.5, and the fifth is back above the start at 1 + 0.4. Five of 8 places are taken, so the
// pile isn't full.
TEST_F(BonusMoneyPileTest, TheFifthBillStartsTheSecondLayerAboveTheStart) {
  CreateMoney& pile = MakePile(15);
  ASSERT_EQ(pile.Monies().size(), 5u);
  const std::vector<engine::Vector3> expected = {
      {0, 1, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {0.5f, 1, 0.5f}, {0, 1.4f, 0}};
  for (size_t i = 0; i < 5; ++i)
    testing::ExpectNear(pile.Monies()[i]->TargetPosition(), expected[i], 1e-5f, std::to_string(i));
  EXPECT_FALSE(pile.IsFull());
}

}  // namespace
}  // namespace Kestrolane
