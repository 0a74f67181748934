/*
 * Exercises the coordinator of a store scene: purchase progress, completion, timed boosts, shelf
 * draws, ad switches, analytics and vibration. The fixture builds a save system, optionally a
 * display, and then the coordinator, which does its start work in the one frame that MakeGame
 * steps. The save system has to exist first, since the coordinator works on its Data. Results are
 * read from that Data in memory, from the key-value store, from the event bus and from the log;
 * several tests compare the stored text before and after to tell a change in memory from a written
 * one.
 */
#include "game/Systems/Game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "game/Systems/PlayerSetting.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/UIManager.h"
#include "packages/haptics/Haptics.h"
#include "packages/tween/Tweens.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/ScriptedAppPorts.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

UnlockableItemData Unlocked(int32_t id) {
  UnlockableItemData zone;
  zone.Id = id;
  zone.IsUnlocked = true;
  return zone;
}
using Shelf = Item::ShelfType;

// A fixed wall clock base in seconds, so that expiry times can be compared exactly, such as kT0 +
// 30 for a boost of 30 s.
constexpr int64_t kT0 = 1800000000;

// A store scene made in code: a save system over five stores, a display with its completed panel
// and the coordinator, started by one frame.
class StoreCoordinatorTest : public testing::GameTest {
 protected:
  // Store n starts at progress n + 1, here both in the setup list and in PurchaseProcessStart, so
  // store 2 begins at 3. The fields have to be set before Initialize, which builds the data from
  // them.
  SaveSystem& MakeSave(int32_t level) {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.LevelGame = level;
    save.PurchaseProcessStart = level + 1;
    save.SetupStartGameConfig = setup;
    save.Initialize();
    return save;
  }

  UIManager& MakeDisplay() {
    auto& object = engine::GameObject::Create("UI");
    auto& display = object.AddComponent<UIManager>();
    auto& panel = engine::GameObject::Create("PanelCompleted");
    // Hidden at first, so that a panel found active later was shown by the coordinator.
    panel.SetActive(false);
    display.panelCompleted = engine::Ref<engine::GameObject>(panel);
    return display;
  }

  // The coordinator of store `level`, created, enabled and started.
  Game& MakeGame(int32_t level, int32_t levelCompleted = 100) {
    auto& object = engine::GameObject::Create("Game");
    // The object is kept inactive while sceneId and LevelCompleted are set, so its creation step
    // already sees them. The default completion value of 100 lies far above the start values of 1
    // to 5, which keeps completion out of tests that are not about it.
    object.SetActive(false);
    Game& game = object.AddComponent<Game>();
    game.sceneId = level;
    game.LevelCompleted = levelCompleted;
    object.SetActive(true);
    runtime->Step();
    return game;
  }

  // Listens to a float event of the bus for this run.
  std::vector<float>& Listen(const std::string& id) {
    // The listener keeps a raw pointer to the vector. Holding each vector through a unique_ptr
    // keeps that address valid when _heard grows and moves its elements.
    auto& heard = _heard.emplace_back(std::make_unique<std::vector<float>>());
    std::vector<float>* target = heard.get();
    vn::corelib::KEvent::AddListener<float>(
        id, engine::Action<float>([target](float s) { target->push_back(s); }));
    return *target;
  }

  // A boost with 120 s left at the last save: 50 s later it is restored with the 70 s left, 130 s
  // later it is cleared and nothing is dispatched.
  void CheckBoostRestore(bool speed) {
    const std::string id = speed ? "SHOW_SEGWAY" : "SHOW_STAFF_CLEANER";
    UseWallClock(kT0);
    {
      MakeSave(1);
      Game& game = MakeGame(1);
      speed ? game.SetIsSpeedBoostedForLevel(true, 120) : game.SetStateOpenStaffForLevel(true, 120);
      // The boost setters change only memory, so without this save the next run would find no
      // boost to restore.
      SaveSystem::Instance()->SaveData();
    }

    *wallClockSeconds = kT0 + 50;
    Restart();
    // Listening starts after the restart and before MakeGame, because the restored boost is
    // announced while the coordinator starts.
    std::vector<float>& later = Listen(id);
    MakeSave(1);
    MakeGame(1);
    // 120 s were granted at kT0 and 50 s have passed, so 70 s are left.
    EXPECT_THAT(later, ElementsAre(70.0f));
    // Saves the restored boost for the third run. Its end is still kT0 + 120, so at kT0 + 130 it
    // is 10 s past.
    SaveSystem::Instance()->SaveData();

    *wallClockSeconds = kT0 + 130;
    Restart();
    std::vector<float>& expired = Listen(id);
    SaveSystem& save = MakeSave(1);
    Game& game = MakeGame(1);
    EXPECT_TRUE(expired.empty());
    EXPECT_FALSE(speed ? game.GetIsSpeedBoostedForLevel(1) : game.GetIsOpenStaffCleaner(1));
    const int64_t expiry =
        speed ? save.Data.SpeedBoostDataArray[1]->ExpiryTime : save.Data.StaffCleanerDataArray[1]->ExpiryTime;
    EXPECT_EQ(expiry, kT0 + 130);  // cleared with a duration of 0
  }

  // Owns the vectors that the bus listeners write to, so they last as long as the fixture.
  std::vector<std::unique_ptr<std::vector<float>>> _heard;
};

TEST_F(StoreCoordinatorTest, ARunningSpeedBoostIsRestoredWithTheSecondsLeftAndAnExpiredOneIsCleared) {
  CheckBoostRestore(true);
}

TEST_F(StoreCoordinatorTest, ARunningFreeCleanerIsRestoredWithTheSecondsLeftAndAnExpiredOneIsCleared) {
  CheckBoostRestore(false);
}

TEST_F(StoreCoordinatorTest, TheBoostSettersGrowTheArraysWithFreshEntriesAndWriteNothing) {
  UseWallClock(kT0);
  SaveSystem& save = MakeSave(4);
  Game& game = MakeGame(4);
  // One array is cut short and the other emptied, so setting store 4 has to grow both to five
  // entries. Slots 2 and 3 of the first are new and must hold an unboosted entry with expiry 0,
  // not an empty optional.
  save.Data.SpeedBoostDataArray.resize(2);
  save.Data.StaffCleanerDataArray.clear();
  const std::string saved = Store().GetString("data_key");

  game.SetIsSpeedBoostedForLevel(true, 30);
  game.SetStateOpenStaffForLevel(true, 40);

  ASSERT_EQ(save.Data.SpeedBoostDataArray.size(), 5u);
  ASSERT_EQ(save.Data.StaffCleanerDataArray.size(), 5u);
  for (size_t i = 2; i < 4; ++i) {
    ASSERT_TRUE(save.Data.SpeedBoostDataArray[i].has_value());
    EXPECT_FALSE(save.Data.SpeedBoostDataArray[i]->IsBoosted);
    EXPECT_EQ(save.Data.SpeedBoostDataArray[i]->ExpiryTime, 0);
  }
  EXPECT_EQ(save.Data.SpeedBoostDataArray[4]->ExpiryTime, kT0 + 30);
  EXPECT_EQ(save.Data.StaffCleanerDataArray[4]->ExpiryTime, kT0 + 40);
  EXPECT_TRUE(game.GetIsSpeedBoostedForLevel(4));
  // Store 7 lies beyond the array, and asking about it gives false instead of reading out of
  // range.
  EXPECT_FALSE(game.GetIsSpeedBoostedForLevel(7));
  EXPECT_EQ(Store().GetString("data_key"), saved);
}

// Existing values 9 and 8 are kept; stores 2, 3 and 4 are appended with their own start values 3,
// 4 and 5. The coordinator then takes the value of the store it entered, 5.
TEST_F(StoreCoordinatorTest, EnteringAStoreGrowsThePurchaseProgressWithEachStoresStartValue) {
  SaveSystem& save = MakeSave(1);
  save.Data.PurchaseProgress = {9, 8};
  save.LevelGame = 4;
  Game& game = MakeGame(4);
  EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(9, 8, 3, 4, 5));
  EXPECT_EQ(game.PurchaseProgress, 5);
  EXPECT_EQ(Store().GetInt("SceneBeforeExitGame"), 4);
  EXPECT_TRUE(game.isStopJoystick);
}

// The setup covers stores 0 to 4, so entering store 6 appends 0 for stores 5 and 6.
TEST_F(StoreCoordinatorTest, AStoreBeyondTheConfiguredOnesStartsAtZeroWithAnError) {
  SaveSystem& save = MakeSave(1);
  save.LevelGame = 6;
  MakeGame(6);
  EXPECT_THAT(save.Data.PurchaseProgress, ElementsAre(1, 2, 3, 4, 5, 0, 0));
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::Contains(HasSubstr("store 5 has no entry")));
}

TEST_F(StoreCoordinatorTest, ASceneIdOtherThanTheStoreIndexIsReported) {
  MakeSave(1);
  auto& object = engine::GameObject::Create("Game");
  // The object is active at once, yet sceneId may still be set here, because the comparison with
  // the store index is made in the frame stepped next.
  object.AddComponent<Game>().sceneId = 3;
  runtime->Step();
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ::testing::Contains(HasSubstr("sceneId 3 differs from the store index 1")));
}

TEST_F(StoreCoordinatorTest, OnSpawnedWithoutAHolderCountsOnePurchaseInMemory) {
  SaveSystem& save = MakeSave(2);
  Game& game = MakeGame(2);
  const std::string saved = Store().GetString("data_key");
  // Store 2 starts at 3, so one purchase gives 4 both in the coordinator and in the save data,
  // while the stored text stays as it was.
  game.OnSpawned(nullptr);
  EXPECT_EQ(game.PurchaseProgress, 4);
  EXPECT_EQ(save.Data.PurchaseProgress[2], 4);
  EXPECT_EQ(Store().GetString("data_key"), saved);
}

// Progress starts at 3 and two purchases bring it to the completion value 5. The panel is then
// hidden by hand, so a further check that showed it again would be noticed.
TEST_F(StoreCoordinatorTest, ReachingTheCompletionValueMarksTheStoreAndShowsThePanelOnce) {
  MakeSave(2);
  UIManager& display = MakeDisplay();
  Game& game = MakeGame(2, 5);
  EXPECT_FALSE(Store().HasKey("Level2"));
  game.OnSpawned(nullptr);
  game.OnSpawned(nullptr);
  game.ChangePurchaseProcess(0.3f);
  EXPECT_EQ(Store().GetInt("Level2"), 1);
  EXPECT_TRUE(display.panelCompleted->ActiveSelf());

  display.panelCompleted->SetActive(false);
  game.ChangePurchaseProcess(0.3f);
  EXPECT_FALSE(display.panelCompleted->ActiveSelf());
}

// The completion value equals store 2's start value of 3, so the store is complete without a
// purchase.
TEST_F(StoreCoordinatorTest, TheCompletionCheckRunsAtStart) {
  MakeSave(2);
  UIManager& display = MakeDisplay();
  MakeGame(2, 3);
  EXPECT_EQ(Store().GetInt("Level2"), 1);
  EXPECT_TRUE(display.panelCompleted->ActiveSelf());
}

// Entering a store opens the funnel step "app_first" and then starts the stage numbered from 1,
// once per stage: a second entry repeats only the funnel step.
TEST_F(StoreCoordinatorTest, EnteringAStoreReportsTheFunnelStepThenItsStageStartOnce) {
  // Records the calls made to the app's outside services. It has to be in place before MakeGame,
  // which triggers the reports.
  Velmorant::testing::ScriptedAppPorts ports(*runtime);
  MakeSave(1);
  MakeGame(1);
  std::vector<std::string> progression;
  for (const std::string& call : ports.Calls())
    if (call.starts_with("progression.Add")) progression.push_back(call);
  // Store index 1 is reported as stage 2, and the funnel step has to come before the stage start.
  EXPECT_THAT(progression, ElementsAre(R"(progression.AddDesignEvent("Tutorial:app_first:Open", none))",
                                       R"(progression.AddProgressionEvent(Start, ["stage_2"], none))",
                                       R"(progression.AddDesignEvent("Tutorial:Level002:Start", none))"));
  EXPECT_EQ(Store().GetInt("ah_tssc2"), 1);

  ports.ClearCalls();
  MakeGame(1);
  for (const std::string& call : ports.Calls())
    EXPECT_EQ(call.find("AddProgressionEvent"), std::string::npos) << call;
}

// With four types the first candidate gets 0.625 of the range and the others 0.125 each; with five
// it gets 0.6 and the others 0.1 each. A boundary belongs to the lower candidate, so with four
// types 0.75 picks 1 and anything just above picks 2. Other type counts give -1.
TEST_F(StoreCoordinatorTest, TheShelfDrawPicksEachCandidateUpToItsBoundary) {
  struct Case {
    size_t types;
    float r;
    int32_t candidate;
  };
  // Large enough to change a float between 0.5 and 1, where neighbouring values lie about 6e-8
  // apart, and far smaller than the narrowest share of 0.1.
  const float above = 1e-6f;
  const std::vector<Case> cases = {
      {4, 0.0f, 0},          {4, 0.625f, 0},       {4, 0.625f + above, 1}, {4, 0.75f, 1},
      {4, 0.75f + above, 2}, {4, 0.875f, 2},       {4, 0.875f + above, 3}, {4, 1.0f, 3},
      {5, 0.6f, 0},          {5, 0.6f + above, 1}, {5, 0.7f, 1},           {5, 0.7f + above, 2},
      {5, 0.8f, 2},          {5, 0.8f + above, 3}, {5, 0.9f, 3},           {5, 0.9f + above, 4},
      {3, 0.1f, -1},         {6, 0.1f, -1},        {0, 0.5f, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Game::CandidateForDraw(c.r, c.types), c.candidate) << c.types << " types, r " << c.r;
}

TEST_F(StoreCoordinatorTest, TheShelfTypeDrawPutsTheWantedTypeFirst) {
  MakeSave(0);
  Game& game = MakeGame(0);
  game.ListShelfType = {Shelf::Water, Shelf::Snack, Shelf::Donut, Shelf::Cake};
  int wanted = 0;
  for (int i = 0; i < 400; ++i) {
    const Shelf drawn = game.SelectShelfTypeFollowRatio(Shelf::Snack);
    EXPECT_NE(drawn, Shelf::None);
    if (drawn == Shelf::Snack) ++wanted;
  }
  // The first place carries 0.625 of the draw, about 250 of 400, while a later place would give
  // only about 50. The limit of 200 separates the two and leaves room for chance.
  EXPECT_GT(wanted, 200);
  // A type not in the list has one more candidate, never drawn.
  for (int i = 0; i < 400; ++i) EXPECT_NE(game.SelectShelfTypeFollowRatio(Shelf::None), Shelf::Cake);
  // Three types have no boundaries, so the draw has no candidate and the result is None.
  game.ListShelfType.pop_back();
  EXPECT_EQ(game.SelectShelfTypeFollowRatio(Shelf::Snack), Shelf::None);
}

TEST_F(StoreCoordinatorTest, TheAdSwitchesFollowTheFlagAndTheBoughtZones) {
  SaveSystem& save = MakeSave(0);
  Game& game = MakeGame(0);
  Store().SetInt("BuyEmployFirst", 1);
  save.Data.UnlockableItemsData = {Unlocked(9), Unlocked(10), Unlocked(11)};
  // Saving is what triggers the check here: the flag and the zones are only set up before it, and
  // the switches are on after it.
  save.SaveData();
  const PlayerData& data = save.Data;
  EXPECT_TRUE(data.TurnOnAdsInter);
  EXPECT_TRUE(data.TurnOnAdsRVMoney);
  EXPECT_TRUE(data.TurnOnAdsRVSpeed);
  EXPECT_TRUE(data.TurnOnAdsRVStaffCleaner);
  EXPECT_THAT(Store().GetString("data_key"), HasSubstr(R"("TurnOnAdsRVStaffCleaner":true)"));

  // Switched on for good: relocking the zones changes nothing.
  save.Data.UnlockableItemsData.clear();
  game.OnCheckTurnOnAds();
  EXPECT_TRUE(data.TurnOnAdsRVMoney);
}

// The flag and zone 9 are set and saved as in the test above, so DisableAds is what holds the
// switches back.
TEST_F(StoreCoordinatorTest, DisableAdsLeavesTheSwitchesAlone) {
  SaveSystem& save = MakeSave(0);
  Game& game = MakeGame(0);
  game.DisableAds = true;
  Store().SetInt("BuyEmployFirst", 1);
  save.Data.UnlockableItemsData = {Unlocked(9)};
  save.SaveData();
  EXPECT_FALSE(save.Data.TurnOnAdsInter);
  EXPECT_FALSE(save.Data.TurnOnAdsRVMoney);
}

TEST_F(StoreCoordinatorTest, ASecondCoordinatorReplacesTheFirstAtTheEndOfTheFrame) {
  MakeSave(0);
  Game& first = MakeGame(0);
  engine::Ref<Game> firstRef(first);
  tween::MoveY(engine::GameObject::Create("Moving").GetTransform(), 5.0f, 10.0f);
  // KillAll returns how many tweens it ended. The 1 proves that such a move counts as running,
  // which gives the 0 further down its meaning.
  ASSERT_EQ(tween::KillAll(), 1);
  tween::MoveY(engine::GameObject::Create("Moving").GetTransform(), 5.0f, 10.0f);

  Game& second = engine::GameObject::Create("Game2").AddComponent<Game>();
  EXPECT_EQ(tween::KillAll(), 0);  // the second one's creation killed it
  EXPECT_THAT(Messages(engine::LogLevel::Warning),
              ::testing::Contains("Found more than one Game instance , name: Game"));
  EXPECT_EQ(Game::instance(), &second);
  // The new coordinator is registered immediately, but the old one is destroyed only in the next
  // step, so for the rest of this frame both exist.
  EXPECT_TRUE(firstRef);
  runtime->Step();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(runtime->GetTime().TargetFrameRate(), 90);

  tween::MoveY(engine::GameObject::Create("Moving").GetTransform(), 5.0f, 10.0f);
  // Destroying the registered coordinator also ends running tweens and clears the instance, so
  // neither outlives the scene.
  engine::Object::Destroy(second);
  runtime->Step();
  EXPECT_EQ(tween::KillAll(), 0);
  EXPECT_EQ(Game::instance(), nullptr);
}

// Without a PlayerSetting nothing plays. A newly created one has vibration on, which gives the
// first play, and after switching it off the count stays at 1.
TEST_F(StoreCoordinatorTest, VibrationNeedsThePlayersVibrationOn) {
  MakeSave(0);
  Game& game = MakeGame(0);
  game.VibrationEffect();
  EXPECT_TRUE(haptics::Haptics::Current().Plays().empty());

  PlayerSetting& settings = engine::GameObject::Create("Settings").AddComponent<PlayerSetting>();
  game.VibrationEffect();
  ASSERT_EQ(haptics::Haptics::Current().Plays().size(), 1u);
  EXPECT_EQ(haptics::Haptics::Current().Plays()[0].preset, haptics::HapticPreset::MediumImpact);
  settings.SetVibration(false);
  game.VibrationEffect();
  EXPECT_EQ(haptics::Haptics::Current().Plays().size(), 1u);
}

}  // namespace
}  // namespace Kestrolane
