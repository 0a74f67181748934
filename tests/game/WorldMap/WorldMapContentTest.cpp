/*
 * Drives the shipped content through boot, the first store and the world map by stepping one
 * runtime in fixed frames, and checks what a player would find there. OpenFirstStore has to come
 * first in a test, since it installs the content scenes and waits until a game instance exists.
 * The preferences present when the map loads decide what it shows: with Level0 set the second
 * store's opening plays, without it the map stays idle. Clicks go through the event system, and
 * scene changes are checked only after further steps.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentScenes.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/WorldMap/CustomerSpawner.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"
#include "packages/spline/SplineAnimator.h"
#include "tests/game/support/EveryComponent.h"

namespace Kestrolane {
namespace {

constexpr float kFrame = 1.0f / 90;

// The shipped game from its boot scene to the first store, then the world map, as a player who
// finished the first store reaches it. Every error logged on the way fails the test.
class WorldMapContentTest : public ::testing::Test {
 protected:
  WorldMapContentTest() : runtime(Options()) {
    testing::RegisterEveryComponent();
    // The sink is added before a scene loads, so errors logged during the boot count too.
    runtime.GetLog().AddSink(log);
  }
  ~WorldMapContentTest() override {
    for (const std::string& m : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << m;
    // The log is declared after the runtime and therefore destroyed before it. Without this
    // removal the runtime would still hold the sink while it shuts down.
    runtime.GetLog().RemoveSink(log);
  }
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    options.application.Version = "1.0.0";
    return options;
  }

  void OpenFirstStore() {
    ASSERT_TRUE(engine::ContentScenes::Install());
    ASSERT_TRUE(runtime.Scenes().LoadScene(0));
    // The boot scene's app loader opens the loading scene, which opens the store played last.
    for (int frame = 0; frame < 30 * 90 && Game::instance() == nullptr; ++frame) runtime.Step(kFrame);
    // The wait above gives up after 2700 frames, 30 seconds. These 45 further frames come between
    // the game instance appearing and the check of the scene path.
    Seconds(0.5f);
    ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Store0");
  }
  // Rounds to the nearest frame, so 0.5 s is 45 steps. The half added before the cast keeps a
  // quotient just under a whole number from losing a frame.
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) runtime.Step(kFrame);
  }
  static StoreBlock& Block(size_t index) {
    ManagerRewardOffline* stores = ManagerRewardOffline::instance();
    EXPECT_NE(stores, nullptr);
    EXPECT_GT(stores->_blocks.size(), index);
    return *stores->_blocks.at(index).Get();
  }

  engine::Runtime runtime;
  engine::CaptureLogSink log;
};

TEST_F(WorldMapContentTest, AFinishedFirstStoreOpensTheSecondWithTheCarAndItsPanelEntersIt) {
  OpenFirstStore();
  // Marks the first store as finished. It must be set before the map loads, or no opening runs, as
  // the other test shows.
  runtime.Preferences().SetInt("Level0", 1);
  ASSERT_TRUE(runtime.Scenes().LoadScene("WorldMap"));
  runtime.Step(kFrame);
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->InTransfer()) << "the second store's opening runs";
  ASSERT_EQ(ManagerRewardOffline::instance()->_blocks.size(), 2u);
  EXPECT_EQ(Block(0).idStore, 0);
  EXPECT_EQ(Block(1).idStore, 1);
  EXPECT_TRUE(Block(0).isUnlock && Block(0).isYoureHere);
  EXPECT_FALSE(Block(1).isUnlock);
  ASSERT_EQ(map->_animTut.size(), 1u);
  const spline::SplineAnimator* car = map->_animTut[0]->GetComponentInChildren<spline::SplineAnimator>();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->IsPlaying());

  Seconds(ManagerTransferMap::kOpeningSeconds + 0.2f);
  EXPECT_FALSE(map->InTransfer());
  EXPECT_TRUE(Block(1).isUnlock);
  EXPECT_EQ(runtime.Preferences().GetInt("alreadyTutStoreUnlock0"), 1);
  const engine::Vector3 end = car->Path().PointAt(1.0f);
  const engine::Vector3 block = Block(1).GetTransform().Position();
  // Heights are set to 0 on both sides, so only the distance along the ground counts.
  EXPECT_LT(engine::Vector3::Distance({end.x, 0, end.z}, {block.x, 0, block.z}), 9.0f)
      << "the car's path ends at the second store";
  const CustomerSpawner* walkers = Block(1).customerSpawner.Get();
  ASSERT_NE(walkers, nullptr);
  Seconds(3.0f);
  EXPECT_GT(walkers->CurrentCustomerCount(), 0) << "the open store's walkers come";

  const PanelInfoStore* panel = map->_panelInfoStore.Get();
  ASSERT_NE(panel, nullptr);
  // No block has been tapped up to here: the panel of the second store came up by itself after the
  // opening.
  ASSERT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->Store(), &Block(1));
  ASSERT_NE(engine::ui::EventSystem::Current(), nullptr);
  EXPECT_TRUE(engine::ui::EventSystem::Current()->Click(*panel->_btnEnter.Get()));
  Seconds(0.5f);
  ASSERT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Store1");
  ASSERT_NE(SaveSystem::Instance(), nullptr);
  EXPECT_EQ(SaveSystem::Instance()->LevelGame, 1);
  // Entering a store also records it as the one played last.
  EXPECT_EQ(runtime.Preferences().GetInt("SceneBeforeExitGame"), 1);
}

TEST_F(WorldMapContentTest, TheExitReturnsToTheStorePlayedLastAndABlockTapOpensItsPanel) {
  OpenFirstStore();
  ASSERT_TRUE(runtime.Scenes().LoadScene("WorldMap"));
  Seconds(0.5f);
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->InTransfer()) << "no store finished: no opening";
  EXPECT_FALSE(Block(1).isUnlock);

  engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
  ASSERT_NE(events, nullptr);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  // The tap aims three units above the block's origin, projected to the screen; only x and y of
  // the result are used.
  const engine::Vector3 onBlock =
      camera->WorldToScreenPoint(Block(0).GetTransform().Position() + engine::Vector3{0, 3, 0});
  events->ClickAt({onBlock.x, onBlock.y});
  runtime.Step(kFrame);
  EXPECT_EQ(map->State(), StateSelectMap::Selected);
  ASSERT_TRUE(map->_panelInfoStore->IsShown());
  EXPECT_EQ(map->_panelInfoStore->Store(), &Block(0));

  // The exit is clicked while the store panel is still shown, and it has to work in that state.
  EXPECT_TRUE(events->Click(*map->btnExit.Get()));
  Seconds(0.5f);
  EXPECT_EQ(runtime.Scenes().ActiveScene().Path(), "scenes/Store0");
}

}  // namespace
}  // namespace Kestrolane
