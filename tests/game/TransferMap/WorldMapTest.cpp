/*
 * Plays the store-selection map in a running scene and checks what the player sees and what is
 * kept on disk. MakeMap wires camera, panels, scene list and car paths into the coordinator, and
 * the tests then advance frames, tap blocks and press buttons. Results are read from three places:
 * the components, the key-value store, and the saved record behind Saved(). Progress keys have to
 * be stored before MakeMap, because the map decides while starting whether an opening plays. A
 * test that calls Restart has to build the map again before it uses the component pointers.
 */
#include "game/TransferMap/ManagerTransferMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "engine/content/ContentScenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/audio/AudioSource.h"
#include "engine/world/camera/Camera.h"
#include "game/Camera/CameraFollow.h"
#include "game/Camera/CameraMove.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/TransferMap/CollisionBlockStore.h"
#include "game/TransferMap/ControlTransferMap.h"
#include "game/TransferMap/PanelInfoStore.h"
#include "game/TransferMap/PanelLockStore.h"
#include "game/UI/PanelSetting.h"
#include "packages/spline/SplineAnimator.h"
#include "tests/game/WorldMap/WorldMapFixture.h"

namespace Kestrolane {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

engine::ui::Button& AddButton(const std::string& name) {
  return engine::GameObject::Create(name).AddComponent<engine::ui::Button>();
}

engine::ui::Text& AddText(const std::string& name) {
  return engine::GameObject::Create(name).AddComponent<engine::ui::Text>();
}

// The map with its camera, both panels, a tap collider per block and one car path per store
// opening, the car driving from x = 0 to x = 20 over 5 s.
class WorldMapTest : public testing::WorldMapIncomeTest {
 protected:
  // Does its wiring inside the BuildMap callback, where the coordinator is handed over to be
  // filled in. A second call overwrites the component pointers below, so they describe the latest
  // map. Passing withCars = false keeps the opening objects but leaves them empty, which tests
  // that an opening can end without a car.
  void MakeMap(int32_t count, bool withCars = true) {
    BuildMap(100000, count, [&](ManagerTransferMap& coordinator) {
      engine::GameObject& camera = engine::GameObject::Create("MainCamera");
      camera.AddComponent<engine::Camera>();
      camera.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
      follow = &camera.AddComponent<CameraFollow>();
      drag = &camera.AddComponent<CameraMove>();
      coordinator._cameraFollow = engine::Ref<CameraFollow>(follow);
      coordinator._cameraMove = engine::Ref<CameraMove>(drag);

      engine::GameObject& info = engine::GameObject::Create("PanelInfo");
      // Kept inactive while its component is added and wired, and switched on at the end, so that
      // whatever the panel does on activation finds its references set.
      info.SetActive(false);
      infoGroup = &info.AddComponent<engine::ui::CanvasGroup>();
      infoPanel = &info.AddComponent<PanelInfoStore>();
      infoPanel->_canvasGroup = engine::Ref<engine::ui::CanvasGroup>(infoGroup);
      infoPanel->_txtNameStore = engine::Ref<engine::ui::Text>(AddText("Name"));
      infoPanel->_txtReward = engine::Ref<engine::ui::Text>(AddText("Reward"));
      infoPanel->_txtRewardMax = engine::Ref<engine::ui::Text>(AddText("RewardMax"));
      infoPanel->_txtMoneyLevelUp = engine::Ref<engine::ui::Text>(AddText("Price"));
      infoPanel->btnLevelUpMoney = engine::Ref<engine::ui::Button>(AddButton("LevelUpMoney"));
      infoPanel->btnLevelUpGem = engine::Ref<engine::ui::Button>(AddButton("LevelUpGem"));
      infoPanel->btnLevelUpAds = engine::Ref<engine::ui::Button>(AddButton("LevelUpAds"));
      infoPanel->_btnEnter = engine::Ref<engine::ui::Button>(AddButton("Enter"));
      infoPanel->btnUseMoney = engine::Ref<engine::GameObject>(&engine::GameObject::Create("UseMoney"));
      infoPanel->btnUseGem = engine::Ref<engine::GameObject>(&engine::GameObject::Create("UseGem"));
      coordinator._panelInfoStore = engine::Ref<PanelInfoStore>(infoPanel);
      info.SetActive(true);

      engine::GameObject& lock = engine::GameObject::Create("PanelLock");
      lockGroup = &lock.AddComponent<engine::ui::CanvasGroup>();
      lockPanel = &lock.AddComponent<PanelLockStore>();
      lockPanel->_canvasGroup = engine::Ref<engine::ui::CanvasGroup>(lockGroup);
      lockPanel->_txtInfo = engine::Ref<engine::ui::Text>(AddText("LockInfo"));
      lockPanel->_btnClose = engine::Ref<engine::ui::Button>(AddButton("LockClose"));
      coordinator._panelLockStore = engine::Ref<PanelLockStore>(lockPanel);
      coordinator.btnClosePanel = engine::Ref<engine::ui::Button>(AddButton("Close"));
      coordinator.btnExit = engine::Ref<engine::ui::Button>(AddButton("Exit"));
      coordinator.txtCountUnlock = engine::Ref<engine::ui::Text>(AddText("Count"));

      // The index in this list is the store id. The paths carry no file extension, and the active
      // scene later reports the same form, for example scenes/Store1.
      auto scenes = std::make_shared<ListSceneLevelConfig>();
      for (int32_t id = 0; id < count; ++id)
        scenes->sceneLevel.push_back(
            std::make_shared<SceneRefData>(SceneRefData{"scenes/Store" + std::to_string(id)}));
      coordinator.listSceneLevelConfig = scenes;

      // There is one opening fewer than there are stores, since store 0 needs none: entry p leads
      // from block p to block p + 1. With count 3 this makes entries 0 and 1, and with count 1 the
      // loop does not run.
      for (int32_t p = 0; p + 1 < count; ++p) {
        engine::GameObject& anim = engine::GameObject::Create("AnimTut" + std::to_string(p));
        if (withCars) {
          engine::GameObject& car = engine::GameObject::Create("Car");
          car.GetTransform().SetParent(&anim.GetTransform());
          auto& path = car.AddComponent<spline::SplineAnimator>();
          // Each path starts where the previous one ends: p = 0 runs from x = 0 to 20, p = 1 from
          // x = 20 to 40.
          path.SetKnots(
              {{20.0f * static_cast<float>(p), 0.0f, 0.0f}, {20.0f * static_cast<float>(p + 1), 0.0f, 0.0f}});
          path.SetDuration(ManagerTransferMap::kOpeningSeconds);
          path.SetPlayOnAwake(true);
        }
        // Starts hidden. The tests read this flag as the sign of a running opening: true while it
        // plays, false once it has ended.
        anim.SetActive(false);
        coordinator._animTut.emplace_back(&anim);
      }
    });
    // Runs after BuildMap has returned, when the block list is filled. Tap relies on this
    // component and would dereference null for a block that lacks it.
    for (StoreBlock* block : blocks)
      block->GetGameObject().AddComponent<CollisionBlockStore>()._storeBlock = engine::Ref<StoreBlock>(block);
    // These first frames let the map start, so an opening is already under way when MakeMap
    // returns. The 0.05 s count towards the 5 s of the opening in the sums of the tests below.
    Frames(0.05f);
  }

  // Calls the collider's handler directly, without a screen position or a ray, so camera placement
  // has no influence on which block is hit.
  void Tap(int32_t block) {
    blocks[static_cast<size_t>(block)]->GetComponent<CollisionBlockStore>()->OnColliderTap();
  }
  // Asks for all three properties together, with alpha exactly 1. A panel that is still fading, or
  // visible but not interactable, counts as not shown.
  static bool Shown(const engine::ui::CanvasGroup* group) {
    return group->Alpha() == 1.0f && group->Interactable() && group->BlocksRaycasts();
  }
  float CameraX() const { return follow->GetTransform().Position().x; }

  // Null until MakeMap runs. The scene's objects own these components, and the pointers here only
  // borrow them.
  CameraFollow* follow = nullptr;
  CameraMove* drag = nullptr;
  PanelInfoStore* infoPanel = nullptr;
  PanelLockStore* lockPanel = nullptr;
  engine::ui::CanvasGroup* infoGroup = nullptr;
  engine::ui::CanvasGroup* lockGroup = nullptr;
};

// Starts twice: first a bare map to count frames up to the hint, then a full one to look at camera
// and panels. The first part avoids MakeMap because that already runs 0.05 s of frames, which
// would spoil the count of ten.
TEST_F(WorldMapTest, AFreshInstallOpensStoreZeroHintsTheButtonAfterTenFramesAndStandsOnBlockZero) {
  UseWallClock(testing::kT0);
  int hints = 0;
  vn::corelib::KEvent::AddListener("SHOW_BUTTON_TUTORIAL",
                                   engine::Action<ButtonTutorialType, engine::ui::RectTransform*>(
                                       [&](ButtonTutorialType type, engine::ui::RectTransform* target) {
                                         EXPECT_EQ(type, ButtonTutorialType::WorldMapInside);
                                         EXPECT_EQ(target, nullptr);
                                         ++hints;
                                       }));
  BuildMap(100000, 2, [](ManagerTransferMap&) {});
  // Checked before any step and again after ten, so a hint sent too early fails here and one sent
  // twice fails below.
  EXPECT_EQ(hints, 0);
  for (int i = 0; i < 10; ++i) runtime->Step(testing::kFrame);
  EXPECT_EQ(hints, 1);
  EXPECT_TRUE(blocks[0]->isUnlock);
  EXPECT_FALSE(blocks[1]->isUnlock);
  EXPECT_EQ(ManagerRewardOffline::instance()->NumBlockUnlock(), 1);

  Restart();
  // No store is finished, so no opening may start: the camera rests at x = 0 and dragging is
  // allowed from the beginning.
  MakeMap(2);
  EXPECT_EQ(CameraX(), 0.0f) << "on block 0";
  EXPECT_TRUE(drag->isMoveCamera);
  EXPECT_FALSE(map->InTransfer());
  EXPECT_FALSE(Shown(infoGroup));
  EXPECT_FALSE(Shown(lockGroup));
}

TEST_F(WorldMapTest, AFinishedStoreOpensTheNextWithTheCarWhileTapsAreIgnored) {
  UseWallClock(testing::kT0);
  // Marks store 0 as finished, which is the condition for opening store 1. It has to be stored
  // before MakeMap.
  Store().SetInt("Level0", 1);
  int grounds = 0;
  vn::corelib::KEvent::AddListener("CLICK_WORLDMAP_GROUND", engine::Action<>([&] { ++grounds; }));
  MakeMap(3);
  ASSERT_TRUE(map->InTransfer());
  // The key carries the index of the finished store, not of the one being opened. Because it is
  // written at the start, an opening that is cut short is not repeated.
  EXPECT_EQ(Store().GetInt("alreadyTutStoreUnlock0"), 1) << "written as the opening starts";
  EXPECT_TRUE(map->_animTut[0]->ActiveSelf());
  EXPECT_FALSE(blocks[1]->isUnlock);

  // With the 0.05 s from MakeMap the car has driven 2.55 s of 5 s, so it is near x = 20 * 2.55 / 5
  // = 10.2, within the tolerance of 1 around 10.
  Frames(2.5f);
  EXPECT_NEAR(CameraX(), 10.0f, 1.0f) << "the camera rides with the car";
  // One unlocked and one locked block are tapped, so both the info panel and the lock panel would
  // have a reason to open. The ground event still has to count both taps.
  Tap(0);
  Tap(1);
  EXPECT_EQ(grounds, 2) << "every tap reaches the hint";
  EXPECT_FALSE(Shown(infoGroup));
  EXPECT_FALSE(Shown(lockGroup));

  // Brings the total to 0.05 + 2.5 + 2.6 = 5.15 s, just past the 5 s opening.
  Frames(2.6f);
  EXPECT_FALSE(map->InTransfer());
  EXPECT_FALSE(map->_animTut[0]->ActiveSelf());
  EXPECT_TRUE(blocks[1]->isUnlock);
  EXPECT_TRUE(Saved().Stores[1].isUnlock);
  EXPECT_EQ(map->txtCountUnlock->GetText(), "2");
  // The end of the opening selects the new block by itself, with the same result as a tap: info
  // panel shown, state Selected, camera drag off.
  EXPECT_TRUE(Shown(infoGroup));
  EXPECT_EQ(infoPanel->Store(), blocks[1]);
  EXPECT_EQ(map->State(), StateSelectMap::Selected);
  EXPECT_FALSE(drag->isMoveCamera);
  // Store 1 is not finished, so the chain stops there and block 2 stays locked.
  EXPECT_FALSE(blocks[2]->isUnlock);
}

// Each case stores its keys, starts the map and either lets the opening end or restarts in the
// middle of it. The rule under test is that one start plays one opening at most, and that a store
// whose opening was interrupted is open at the next start.
TEST_F(WorldMapTest, EachVisitPlaysAtMostOneOpeningAndAnOpeningCutShortOpensTheStoreNextTime) {
  UseWallClock(testing::kT0);
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    bool withCars;
    float cutAfter;  // seconds before the app is killed, 0 to let the opening end
    bool inTransfer;
    std::vector<bool> open;  // after the second visit
  };
  for (const Case& c : std::vector<Case>{
           // Store 1's opening was shown but not store 0's: store 0's plays, and block 2 shows open
           // from the record as the offline-income load decides.
           {"0 and 1 done, only 1 shown",
            {"Level0", "Level1", "alreadyTutStoreUnlock1"},
            true,
            0.0f,
            true,
            {true, true, true}},
           {"killed mid-opening", {"Level0"}, true, 2.0f, true, {true, true, false}},
           {"no car: still opens after 5 s", {"Level0"}, false, 0.0f, true, {true, true, false}},
       }) {
    SCOPED_TRACE(c.name);
    // Emptied and flushed before the restart, so that keys from the previous case are not loaded
    // into this one.
    Store().DeleteAll();
    Store().Flush();
    Restart();
    for (const char* key : c.keys) Store().SetInt(key, 1);
    MakeMap(3, c.withCars);
    EXPECT_EQ(map->InTransfer(), c.inTransfer);
    if (c.cutAfter > 0.0f) {
      // Stops about 2.05 s into the 5 s opening, long after its key was written but before the
      // block unlocks.
      Frames(c.cutAfter);
      Restart();
      MakeMap(3);
      EXPECT_FALSE(map->InTransfer()) << "the opening is not played again";
      EXPECT_FALSE(map->_animTut[0]->ActiveSelf());
    } else {
      // 5.1 s plus the 0.05 s of MakeMap passes the 5 s mark. The case without a car needs the
      // same time, so the end cannot depend on the car arriving.
      Frames(5.1f);
      EXPECT_FALSE(map->InTransfer());
    }
    // In the interrupted case block 1 is open here although its opening never reached its end.
    for (size_t i = 0; i < c.open.size(); ++i) EXPECT_EQ(blocks[i]->isUnlock, c.open[i]) << "block " << i;
  }
}

TEST_F(WorldMapTest, TappingABlockOpensItsPanelAndClosingGivesTheDragBack) {
  UseWallClock(testing::kT0);
  MakeMap(2);
  int grounds = 0;
  // Registered after MakeMap, so the count covers just the three taps of this test.
  vn::corelib::KEvent::AddListener("CLICK_WORLDMAP_GROUND", engine::Action<>([&] { ++grounds; }));

  Tap(0);
  EXPECT_TRUE(Shown(infoGroup));
  EXPECT_EQ(map->State(), StateSelectMap::Selected);
  EXPECT_FALSE(drag->isMoveCamera);
  // The level is shown counted from one: stored level 0 reads LV.1.
  EXPECT_EQ(infoPanel->_txtNameStore->GetText(), "LV.1 Store 0");
  EXPECT_EQ(infoPanel->_txtReward->GetText(), "10");
  EXPECT_EQ(infoPanel->_txtRewardMax->GetText(), "5000");
  EXPECT_EQ(infoPanel->_txtMoneyLevelUp->GetText(), "100");
  // The info panel is closed by the coordinator's button, the lock panel by its own. Both ways
  // have to hide the panel and return the camera drag.
  map->btnClosePanel->OnClick.Invoke();
  EXPECT_FALSE(Shown(infoGroup));
  EXPECT_TRUE(drag->isMoveCamera);

  Tap(1);
  EXPECT_TRUE(Shown(lockGroup));
  EXPECT_EQ(lockPanel->Store(), blocks[1]);
  EXPECT_EQ(lockPanel->_txtInfo->GetText(),
            "A NEW STORE OPEN WHEN YOU REACH THE <color=#FFB100>1</color> STAR LEVEL IN THE "
            "<color=#FFB100>Store 0 STORE</color>");
  lockPanel->_btnClose->OnClick.Invoke();
  EXPECT_FALSE(Shown(lockGroup));
  EXPECT_TRUE(drag->isMoveCamera);

  // A collider without a block only reaches the hint.
  engine::GameObject::Create("Ground").AddComponent<CollisionBlockStore>().OnColliderTap();
  // Two block taps and the tap on the bare collider make 3. The last one must open neither panel.
  EXPECT_EQ(grounds, 3);
  EXPECT_FALSE(Shown(infoGroup));
  EXPECT_FALSE(Shown(lockGroup));
}

// Checks the button rule as a pure function first, then plays the same route on a map. A price
// above 0 selects the money button, a price of 0 the gem button. The balance has to exceed the
// cost: 500 against a price of 500 leaves the button disabled, 501 enables it, and likewise 3 gems
// are too few where 4 suffice. At the last level (9 of 9) neither button is shown, whatever the
// balance.
TEST_F(WorldMapTest, TheLevelUpRouteFollowsThePriceAndPaysLevelsAndSavesInOneFrame) {
  struct Case {
    int32_t price, money, gems, level, last;
    PanelInfoStore::LevelUpButtons expected;
  };
  for (const Case& c : std::vector<Case>{
           {500, 500, 0, 0, 9, {true, false, false, false}},
           {500, 501, 0, 0, 9, {true, true, false, false}},
           {0, 0, 3, 2, 9, {false, false, true, false}},
           {0, 0, 4, 2, 9, {false, false, true, true}},
           {500, 9999, 99, 9, 9, {false, false, false, false}},
       }) {
    // Needs no map or panel, as all inputs are passed in.
    const PanelInfoStore::LevelUpButtons state =
        PanelInfoStore::LevelUpState(c.price, c.money, c.gems, c.level, c.last);
    SCOPED_TRACE("price " + std::to_string(c.price) + " money " + std::to_string(c.money) + " gems " +
                 std::to_string(c.gems) + " level " + std::to_string(c.level));
    EXPECT_EQ(state.moneyShown, c.expected.moneyShown);
    EXPECT_EQ(state.moneyEnabled, c.expected.moneyEnabled);
    EXPECT_EQ(state.gemShown, c.expected.gemShown);
    EXPECT_EQ(state.gemEnabled, c.expected.gemEnabled);
  }

  UseWallClock(testing::kT0);
  MakeMap(2);
  // Set after the map is built and before the tap, so the panel opens with these balances. They
  // are chosen to run through the levels: 450 - 100 = 350, 350 - 200 = 150, then 4 - 3 = 1 gem.
  money->SetValue(450);
  gem->SetValue(4);
  Tap(0);
  infoPanel->btnLevelUpMoney->OnClick.Invoke();  // level 0 costs 100
  EXPECT_EQ(money->Value(), 350);
  EXPECT_EQ(blocks[0]->Level(), 1);
  // No frame is run between the press and this read, so payment, new level and saved record have
  // to change within the button handler.
  EXPECT_EQ(Saved().Stores[0].levelReward, 1) << "saved in the frame of the payment";
  // The open panel refreshes in place after the payment, without another tap on the block.
  EXPECT_EQ(infoPanel->_txtNameStore->GetText(), "LV.2 Store 0");
  infoPanel->btnLevelUpMoney->OnClick.Invoke();  // level 1 costs 200
  EXPECT_EQ(money->Value(), 150);
  EXPECT_FALSE(infoPanel->btnUseMoney->ActiveSelf()) << "level 2 is paid in gems";
  EXPECT_TRUE(infoPanel->btnUseGem->ActiveSelf());
  // Invoking OnClick reaches the handler even though the button is hidden, so the handler has to
  // check the route itself. The later level of 3 shows that this press raised nothing.
  infoPanel->btnLevelUpMoney->OnClick.Invoke();  // a stray press on the hidden route: nothing
  EXPECT_EQ(money->Value(), 150);
  infoPanel->btnLevelUpGem->OnClick.Invoke();
  EXPECT_EQ(gem->Value(), 1);
  EXPECT_EQ(Saved().Stores[0].levelReward, 3);
  infoPanel->btnLevelUpGem->OnClick.Invoke();  // not enough gems
  EXPECT_EQ(gem->Value(), 1);
  EXPECT_EQ(blocks[0]->Level(), 3);
}

// The store before decides: for store 2 the row of level 1 is used, and its 4 requirements give
// star level 4 + 1 = 5. For store 1 the row of level 0 has 2 requirements, giving 3. Without a
// matching row (store 7) or without a table the answer falls back to 1.
TEST_F(WorldMapTest, TheLockPanelNamesTheStarLevelOfTheStoreBefore) {
  StarLevelConfig table;
  StarLevel level1;
  level1.Level = 1;
  level1.LevelStarRequirements = {10, 20, 30, 40};
  StarLevel level0;
  // Level is left at its default here, and this row has to be found as level 0.
  level0.LevelStarRequirements = {5, 10};
  table.StarLevels = {level0, level1};
  EXPECT_EQ(PanelLockStore::RequiredStarLevel(&table, 2), 5);
  EXPECT_EQ(PanelLockStore::RequiredStarLevel(&table, 1), 3);
  EXPECT_EQ(PanelLockStore::RequiredStarLevel(&table, 7), 1);
  EXPECT_EQ(PanelLockStore::RequiredStarLevel(nullptr, 2), 1);
  EXPECT_THAT(
      PanelLockStore::InfoText(5, "Corner Shop"),
      HasSubstr("<color=#FFB100>5</color> STAR LEVEL IN THE <color=#FFB100>Corner Shop STORE</color>"));
}

TEST_F(WorldMapTest, ExitAndEnterLoadTheStoreAndAnIndexTheListLacksOpensStoreZero) {
  // The scene files must exist for the loads below to succeed. The pieces join to one JSON object,
  // for id 0 with a single scene object named Store 0.
  for (int32_t id : {0, 1})
    Write("scenes/Store" + std::to_string(id) + ".scene.json",
          R"({"objects": [{"name": "Store )" + std::to_string(id) + R"("}]})");
  struct Case {
    const char* name;
    int32_t stored;  // -1: absent
    bool enter;      // Enter on block 1 instead of the exit button
    const char* opened;
    bool error;
  };
  for (const Case& c : std::vector<Case>{{"absent", -1, false, "scenes/Store0", false},
                                         {"store 1", 1, false, "scenes/Store1", false},
                                         {"out of range", 5, false, "scenes/Store0", true},
                                         {"enter block 1", 0, true, "scenes/Store1", false}}) {
    SCOPED_TRACE(c.name);
    Restart();
    Store().DeleteAll();
    ASSERT_TRUE(engine::ContentScenes::Install());
    // Store 0 is finished and its opening already shown, so block 1 starts open and no opening
    // runs. A running opening would swallow the tap that the Enter case needs.
    Store().SetInt("Level0", 1);
    Store().SetInt("alreadyTutStoreUnlock0", 1);
    if (c.stored >= 0) Store().SetInt("SceneBeforeExitGame", c.stored);
    MakeMap(2);
    // Drops what building the map has logged, so that the error check below sees messages from the
    // exit or Enter press and the load.
    log.Clear();
    if (c.enter) {
      // The stored index is 0 in this case while block 1 is entered, which shows that Enter
      // follows the selected block and not the stored key.
      Tap(1);
      infoPanel->_btnEnter->OnClick.Invoke();
    } else {
      map->btnExit->OnClick.Invoke();
    }
    // The requested scene becomes the active one during the next step, so the path is read after
    // it.
    runtime->Step(testing::kFrame);
    EXPECT_EQ(runtime->Scenes().ActiveScene().Path(), c.opened);
    // For the stored index 5 the list has just two entries: store 0 opens instead, and an error
    // has to be logged.
    EXPECT_EQ(Messages(engine::LogLevel::Error).empty(), !c.error);
    // The default of -1 equals the table's mark for an absent key, so one comparison also proves
    // that the key was not created.
    EXPECT_EQ(Store().GetInt("SceneBeforeExitGame", -1), c.stored) << "the map never writes it";
  }
}

TEST_F(WorldMapTest, TheMusicStartsTwoFramesInAndTheSettingsSwitchPausesAndResumesIt) {
  UseWallClock(testing::kT0);
  vn::corelib::KMusicPlayer* music = nullptr;
  BuildMap(100000, 1, [&](ManagerTransferMap& coordinator) {
    music = &engine::GameObject::Create("Music").AddComponent<vn::corelib::KMusicPlayer>();
    coordinator.kMusic = engine::Ref<vn::corelib::KMusicPlayer>(music);
    coordinator.bgClip = std::make_shared<engine::AudioClip>(engine::AudioClip{"map", 60.0f});
  });
  // The player may hold several sources, some of them null. One that plays is enough, so the test
  // does not depend on which source carries the clip.
  const auto playing = [&] {
    for (const auto& source : music->Sources())
      if (source && source->IsPlaying()) return true;
    return false;
  };
  // Silent right after the build; two steps later the clip has to be running.
  EXPECT_FALSE(playing());
  runtime->Step(testing::kFrame);
  runtime->Step(testing::kFrame);
  EXPECT_TRUE(playing());
  map->OnOffBGM(false);
  EXPECT_FALSE(playing());
  map->OnOffBGM(true);
  EXPECT_TRUE(playing());
  // The settings panel is given no reference to the map or the player, yet its switch has to reach
  // the same music.
  PanelSetting& settings = engine::GameObject::Create("PanelSetting").AddComponent<PanelSetting>();
  settings.OnChangeSoundOFF();
  EXPECT_FALSE(playing());
  settings.OnChangeSoundON();
  EXPECT_TRUE(playing());

  // Destruction takes effect with the following step, after which the coordinator's reference is
  // empty. The last call has no expectation and passes by returning without a crash.
  engine::Object::Destroy(music->GetGameObject());
  runtime->Step(testing::kFrame);
  map->OnOffBGM(true);  // no music player: nothing
}

// Uses the decoration component alone, without a map. Store p is judged by its own key: with just
// Level1 set, index 1 swaps to the level decoration while index 0 keeps the default one. The
// pointers appear as soon as one store is finished.
TEST_F(WorldMapTest, CompletedStoresShowTheirLevelDecorationAndThePointers) {
  struct Case {
    std::vector<int32_t> completed;
    bool pointers;
    std::vector<bool> level;
  };
  for (const Case& c : std::vector<Case>{{{}, false, {false, false}}, {{1}, true, {false, true}}}) {
    Store().DeleteAll();
    for (int32_t p : c.completed) Store().SetInt("Level" + std::to_string(p), 1);
    auto& control = engine::GameObject::Create("Decorations").AddComponent<ControlTransferMap>();
    // Matches the two entries put into each array below.
    control._levelMax = 2;
    control.tutorial.emplace_back(&engine::GameObject::Create("Pointer"));
    for (int i = 0; i < 2; ++i) {
      control.storeDefaultArr.emplace_back(&engine::GameObject::Create("Default"));
      control.storeLevelArr.emplace_back(&engine::GameObject::Create("Level"));
    }
    // The component reads the keys when it starts in this step, so keys and arrays have to be
    // complete before it.
    runtime->Step(testing::kFrame);
    EXPECT_EQ(control.tutorial[0]->ActiveSelf(), c.pointers);
    for (size_t p = 0; p < 2; ++p) {
      EXPECT_EQ(control.storeLevelArr[p]->ActiveSelf(), c.level[p]);
      EXPECT_EQ(control.storeDefaultArr[p]->ActiveSelf(), !c.level[p]);
    }
  }
}

}  // namespace
}  // namespace Kestrolane
