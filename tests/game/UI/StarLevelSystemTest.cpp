/*
 * Runs a star system in a simulated store scene and checks how stars turn into levels, saved data
 * and reward offers. SetUpStore has to come first, because the star system and the level-up screen
 * both take the claimed-reward list it creates. Tests then add a player where one is needed, make
 * the system and step frames, since its start and its delayed level checks happen as time runs.
 * Results are read from the system's counters, the texts and fill it draws, the save record and
 * the claimed list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptableListInt.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/ScreenLevelUp.h"
#include "game/UI/StarLevelSystem.h"
#include "game/UI/UIManager.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A power of two is exact in binary floating point, so summing frames brings no drift: 64 of them
// make exactly one second.
constexpr float kStarFrame = 1.0f / 64.0f;

// A store scene with a save system over one store, its star table, the player reference, the
// claimed-reward list and a star system with its level and star texts and fill.
class StarLevelSystemTest : public testing::GameTest {
 protected:
  // Puts in place what the star system reads at its start. An empty thresholds list leaves the
  // configuration with no star table at all; rewardsAt holds the star counts at which rewards fall
  // due.
  void SetUpStore(int32_t stars, std::vector<int32_t> thresholds = {10, 25, 50},
                  std::vector<int32_t> rewardsAt = {}) {
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    auto& assets = sharedvars::SharedAssets::Current();
    playerRef = &assets.Create<ScriptablePlayer>("SO_PlayerRef", "player-ref");
    claimed = &assets.Create<ScriptableListInt>("LevelUpReward0", "level-up-reward-0");
    auto& registry = engine::GameObject::Create("Registry");
    // The registry stays inactive until its asset list is filled, so GlobalSO becomes active with
    // the player reference already in it.
    registry.SetActive(false);
    registry.AddComponent<GlobalSO>().listAsset = {
        engine::AssetHandle<sharedvars::ScriptableAsset>(playerRef)};
    registry.SetActive(true);

    auto config = std::make_shared<StarLevelConfig>();
    if (!thresholds.empty()) {
      StarLevel level;
      level.LevelStarRequirements = std::move(thresholds);
      level.StarRewardRequire = rewardsAt;
      for (size_t i = 0; i < rewardsAt.size(); ++i) {
        StarRewardData data;
        data.TypeReward = TypeReward::Money;
        // Values differ by index so a test can tell which reward was offered: {6, 9, 30} pays 100,
        // 200 and 300.
        data.Value = 100 * static_cast<int32_t>(i + 1);
        level.StarRewardDatas.push_back(data);
      }
      config->StarLevels = {level};
    }
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 0}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save->SetupStartGameConfig = setup;
    save->StarLevelConfig = config;
    save->Initialize();
    // Set after Initialize, so the test's star count replaces whatever Initialize put there.
    save->Data.StartLevelData = {stars};
  }

  // The head-up display with the level-up screen, and the coordinator with a tutorial holding the
  // camera.
  void AddScreenAndTutorial() {
    auto& hud = engine::GameObject::Create("Hud");
    UIManager& ui = hud.AddComponent<UIManager>();
    auto& screenObject = engine::GameObject::Create("ScreenLevelUp");
    screen = &screenObject.AddComponent<ScreenLevelUp>();
    // The screen and the star system share this list, so a claim made on the screen is seen by the
    // system's next check.
    screen->listPlayerLevelUpReward = {engine::AssetHandle<ScriptableListInt>(claimed)};
    ui.screenLevelUp = engine::Ref<ScreenLevelUp>(screen);
    tutorial = &engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
    tutorial->SetHoldCameraMove(true);
    Game& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
  }

  void AddPlayer() { engine::GameObject::Create("Player").AddComponent<Player>(); }

  // The references can be wired after the component is added to an active object, because the
  // system does not start until a frame is stepped.
  StarLevelSystem& MakeStarSystem() {
    auto& object = engine::GameObject::Create("StarLevel");
    auto& system = object.AddComponent<StarLevelSystem>();
    system.listPlayerLevelUpReward = {engine::AssetHandle<ScriptableListInt>(claimed)};
    levelText = &engine::GameObject::Create("Level").AddComponent<engine::ui::Text>();
    starText = &engine::GameObject::Create("Stars").AddComponent<engine::ui::Text>();
    fill = &engine::GameObject::Create("Fill").AddComponent<engine::ui::Image>();
    system.levelText = engine::Ref<engine::ui::Text>(levelText);
    system.starText = engine::Ref<engine::ui::Text>(starText);
    system.imageFill = engine::Ref<engine::ui::Image>(fill);
    return system;
  }

  void StepSeconds(float seconds) {
    // Rounds up to whole frames: 0.1 s runs 7 frames, or 0.109375 s, while 0.5 s runs exactly 32.
    for (float t = 0; t < seconds; t += kStarFrame) runtime->Step(kStarFrame);
  }

  int32_t SavedStars() { return save->Data.StartLevelData.at(0); }

  ScriptablePlayer* playerRef = nullptr;
  ScriptableListInt* claimed = nullptr;
  SaveSystem* save = nullptr;
  engine::ui::Text* levelText = nullptr;
  engine::ui::Text* starText = nullptr;
  engine::ui::Image* fill = nullptr;
  ScreenLevelUp* screen = nullptr;
  SystemTutorial* tutorial = nullptr;
};

// With thresholds 10, 25 and 50, 30 stars reach index 1, giving level 3 and a fill of 30 / 50 =
// 0.6. Reaching none counts as index -1, hence level 1. Past the last threshold there is no next
// goal, so the text is MAX and the bar is full.
TEST_F(StarLevelSystemTest, TheLevelAtStartIsTwoPlusTheHighestThresholdReached) {
  struct Case {
    std::vector<int32_t> thresholds;
    int32_t stars;
    int32_t level;
    std::string starText;
    float fill;
  };
  for (const Case& c :
       {Case{{10, 25, 50}, 0, 1, "0 / 10", 0.0f}, Case{{10, 25, 50}, 9, 1, "9 / 10", 0.9f},
        Case{{10, 25, 50}, 10, 2, "10 / 25", 0.4f}, Case{{10, 25, 50}, 30, 3, "30 / 50", 0.6f},
        Case{{10, 25, 50}, 60, 4, "MAX", 1.0f}, Case{{}, 0, 2, "MAX", 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars over " + std::to_string(c.thresholds.size()) +
                 " thresholds");
    Restart();
    SetUpStore(c.stars, c.thresholds);
    AddPlayer();
    StarLevelSystem& system = MakeStarSystem();
    StepSeconds(0.5f);
    EXPECT_EQ(StarLevelSystem::instance(), &system);
    EXPECT_EQ(system.currentStars, c.stars);
    EXPECT_EQ(system.currentLevel, c.level);
    EXPECT_EQ(levelText->GetText(), std::to_string(c.level));
    EXPECT_EQ(starText->GetText(), c.starText);
    EXPECT_NEAR(fill->FillAmount(), c.fill, 1e-6f);
    // The static rule must agree with the running system. For the row without a table it is handed
    // [0], the list the system falls back to, which 0 stars already reach.
    EXPECT_EQ(
        StarLevelSystem::LevelAtStart(c.thresholds.empty() ? std::vector<int32_t>{0} : c.thresholds, c.stars),
        c.level);
  }
}

// Store index 2 has neither a star count nor a star table. The list grows with zeros up to that
// index, and the 4 stars of store 0 must survive.
TEST_F(StarLevelSystemTest, AStoreIndexBeyondTheStarTablesWarnsAndLengthensTheStarList) {
  SetUpStore(0);
  save->LevelGame = 2;
  save->Data.StartLevelData = {4};
  AddPlayer();
  StarLevelSystem& system = MakeStarSystem();
  StepSeconds(0.1f);
  EXPECT_THAT(save->Data.StartLevelData, ElementsAre(4, 0, 0));
  EXPECT_EQ(system.currentStars, 0);
  EXPECT_EQ(system.currentLevel, 2);  // the thresholds fall back to [0]
  EXPECT_THAT(Messages(engine::LogLevel::Warning), ::testing::Contains("Cannot init current level data"));
}

// One zone takes 9 stars to 12, past the threshold 10. Count and save change inside OpenZone, so
// the stars are already stored if the game ends before the bar is redrawn.
TEST_F(StarLevelSystemTest, AZoneAddsThreeStarsAtOnceAndTheBarRedrawsOneRealSecondLater) {
  SetUpStore(9);
  AddPlayer();
  StarLevelSystem& system = MakeStarSystem();
  int effects = 0;
  vn::corelib::KEvent::AddListener(StarLevelSystem::TRIGGER_STARS_FX, engine::Action<>([&] { ++effects; }));
  StepSeconds(0.1f);
  // Scaled time is frozen once the system has started, so only a delay measured in real time can
  // bring the redraw.
  runtime->GetTime().SetTimeScale(0.0f);

  system.OpenZone(false);
  EXPECT_EQ(system.currentStars, 12);
  EXPECT_EQ(SavedStars(), 12);
  EXPECT_THAT(Store().GetString("data_key"), ::testing::HasSubstr(R"("StartLevelData":[12])"));
  // These 58 frames last about 0.906 s: the effects event has come, the check has not. The 13
  // frames of the next step carry the total to about 1.109 s.
  StepSeconds(0.9f);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(system.currentLevel, 1);
  EXPECT_EQ(starText->GetText(), "9 / 10");
  StepSeconds(0.2f);
  EXPECT_EQ(system.currentLevel, 2);
  EXPECT_EQ(starText->GetText(), "12 / 25");
}

// Nine stars would be level 4 at start, yet a single check only goes from level 1 to 2.
TEST_F(StarLevelSystemTest, TwoZonesCloseTogetherAddSixStarsAndEachCheckRaisesOneLevelAtMost) {
  SetUpStore(0, {3, 6, 9});
  AddPlayer();
  StarLevelSystem& system = MakeStarSystem();
  StepSeconds(0.1f);
  system.currentStars = 9;
  system.CheckLevelUp();
  EXPECT_EQ(system.currentLevel, 2);

  system.currentStars = 0;
  system.currentLevel = 1;
  system.OpenZone(false);
  StepSeconds(0.25f);
  system.OpenZone(false);
  EXPECT_EQ(SavedStars(), 6);
  // About 1.06 s after the first zone and 0.81 s after the second, one check has run. It sees 6
  // stars, enough for level 3, but stops at 2; the second zone's check makes the other step.
  StepSeconds(0.8f);
  EXPECT_EQ(system.currentLevel, 2);
  StepSeconds(0.25f);
  EXPECT_EQ(system.currentLevel, 3);
  StepSeconds(2.0f);
  EXPECT_EQ(system.currentLevel, 3);
}

// OpenZone(true) queues the gain, and two seconds do not release it. The trigger takes the gain
// out as it pays, so a second call finds nothing and the 3 stars are not paid twice.
TEST_F(StarLevelSystemTest, ADelayedZoneWaitsForTheTriggerAndASecondTriggerDoesNothing) {
  SetUpStore(0);
  AddPlayer();
  StarLevelSystem& system = MakeStarSystem();
  StepSeconds(0.1f);
  system.OpenZone(true);
  StepSeconds(2.0f);
  EXPECT_EQ(system.currentStars, 0);
  EXPECT_EQ(system.QueuedStarGains(), 1u);
  system.TriggerQueueStar();
  EXPECT_EQ(system.currentStars, 3);
  system.TriggerQueueStar();
  EXPECT_EQ(system.currentStars, 3);
  EXPECT_EQ(SavedStars(), 3);
}

// A gain without a player is held back, not lost, even if the zone opens before the system starts.
// It is added once when a player appears, and later zones add theirs directly again.
TEST_F(StarLevelSystemTest, AZoneBoughtBeforeThePlayerIsKnownWaitsForIt) {
  SetUpStore(0);
  StarLevelSystem& system = MakeStarSystem();
  system.OpenZone(false);  // before the system's start
  StepSeconds(0.5f);
  EXPECT_EQ(system.currentStars, 0);
  EXPECT_EQ(SavedStars(), 0);

  AddPlayer();
  StepSeconds(0.1f);
  EXPECT_EQ(system.currentStars, 3);
  EXPECT_EQ(SavedStars(), 3);
  system.OpenZone(false);
  EXPECT_EQ(system.currentStars, 6);
}

// With 12 stars the rewards at 6 and 9 are both due, but a check offers one at a time. Claiming
// appends 6 to the shared list, which is what lets the next check move on to 9.
TEST_F(StarLevelSystemTest, TheFirstCheckTwoFramesAfterStartOffersTheFirstDueRewardAndTheNextCheckTheSecond) {
  SetUpStore(12, {10, 25, 50}, {6, 9, 30});
  claimed->InitDefaultValue({1});  // a list that exists: nothing is marked at start
  AddPlayer();
  AddScreenAndTutorial();
  MakeStarSystem();
  runtime->Step(kStarFrame);
  runtime->Step(kStarFrame);
  EXPECT_EQ(screen->OfferedStars(), 0);
  runtime->Step(kStarFrame);
  EXPECT_EQ(screen->OfferedStars(), 6);
  EXPECT_EQ(screen->OfferedReward(), 100);
  EXPECT_EQ(screen->OfferedStage(), 0);
  EXPECT_TRUE(tutorial->HoldCameraMove());

  screen->ClaimReward(1);
  EXPECT_THAT(claimed->Value().list, ElementsAre(1, 6));
  EXPECT_FALSE(tutorial->HoldCameraMove());
  tutorial->SetHoldCameraMove(true);
  StarLevelSystem::instance()->OpenZone(false);
  StepSeconds(1.1f);
  EXPECT_EQ(screen->OfferedStars(), 9);
  EXPECT_EQ(screen->OfferedReward(), 200);
  screen->ClaimReward(1);

  // There are 15 stars now, and 6 and 9 are claimed. The screen keeps its last offer, so an
  // unchanged 9 means nothing new was shown.
  tutorial->SetHoldCameraMove(true);
  StarLevelSystem::instance()->CheckLevelUp();
  EXPECT_EQ(screen->OfferedStars(), 9);  // 30 is not reached: no offer, the hold is released
  EXPECT_FALSE(tutorial->HoldCameraMove());
}

// The claimed list is given no default here. The thresholds already passed, 6 and 9, are stored as
// claimed at start, so stars earned earlier bring no offers; 30 stays open.
TEST_F(StarLevelSystemTest, StarsWithoutAClaimedListMarkThePassedThresholdsClaimedAndShowNoScreen) {
  SetUpStore(12, {10, 25, 50}, {6, 9, 30});
  AddPlayer();
  AddScreenAndTutorial();
  MakeStarSystem();
  StepSeconds(0.2f);
  EXPECT_THAT(claimed->Value().list, ElementsAre(6, 9));
  EXPECT_EQ(Store().GetString("level-up-reward-0"), R"({"list":[6,9]})");
  EXPECT_EQ(screen->OfferedStars(), 0);
  EXPECT_FALSE(tutorial->HoldCameraMove());
}

// Thresholds and rewards pair up by index. At 3 stars the reached threshold has index 1 but there
// is one reward, so the check passes over it and still releases the camera.
TEST_F(StarLevelSystemTest, AThresholdWithoutRewardDataIsSkipped) {
  SetUpStore(0, {10, 25, 50}, {3, 6});
  // An edited copy replaces the configuration before the system is made, so its start reads the
  // new table.
  save->StarLevelConfig = [&] {
    auto config = std::make_shared<StarLevelConfig>(*save->StarLevelConfig);
    config->StarLevels[0].StarRewardDatas.resize(1);
    config->StarLevels[0].StarRewardDatas[0].Value = 0;
    config->StarLevels[0].StarRewardRequire = {6, 3};  // 6 has data at index 0, 3 has none
    return config;
  }();
  AddPlayer();
  AddScreenAndTutorial();
  StarLevelSystem& system = MakeStarSystem();
  StepSeconds(0.1f);
  system.OpenZone(false);
  StepSeconds(1.1f);
  EXPECT_EQ(screen->OfferedStars(), 0);
  EXPECT_FALSE(tutorial->HoldCameraMove());
  system.OpenZone(false);
  StepSeconds(1.1f);
  // The offer comes although its value is 0, so it is the presence of reward data that counts, not
  // the amount.
  EXPECT_EQ(screen->OfferedStars(), 6);
}

// The zone leaves a check pending a second ahead, and the system is destroyed before it falls due.
// Stepping 1.5 s more runs past that moment, so a check still touching the destroyed system would
// show in the log.
TEST_F(StarLevelSystemTest, LeavingTheSceneBeforeTheCheckDoesNothing) {
  SetUpStore(9);
  AddPlayer();
  StarLevelSystem& system = MakeStarSystem();
  StepSeconds(0.1f);
  system.OpenZone(false);
  engine::GameObject::Destroy(system.GetGameObject());
  StepSeconds(0.1f);
  EXPECT_EQ(StarLevelSystem::instance(), nullptr);
  StepSeconds(1.5f);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Not(Contains(HasSubstr("Exception"))));
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

}  // namespace
}  // namespace Kestrolane
