/*
 * Drives the opening sequence of a store frame by frame and checks what it switches on and off at
 * each step. The constructor builds the store around the player, and LoadOpeningZone adds the
 * opening behind a zone whose Initialize starts it. From then on time moves only through Frames,
 * where 64 frames make one second, so each expectation belongs to a frame count. The saved key
 * decides between playing and skipping, both for the opening and for the objects that
 * DelaySpawnZone shows late.
 */
#include "game/Opening/Opening.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "engine/world/camera/Camera.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Opening/DelaySpawnZone.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/StarLevelSystem.h"
#include "packages/cameras/VirtualCamera.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// Store 1 with its player, tutorial and main camera; its opening set-piece sits in an opening zone
// that is open by default, and the zone that follows waits with its pay pad hidden.
class OpeningTest : public testing::PlayerFigureTest {
 protected:
  // Stored as 1 once the opening has started. DelaySpawnZone arrives at the same key through
  // tutOpenKey, so the two must stay in step.
  static constexpr const char* kKey = "tutOpening1";

  OpeningTest() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}, {1, 2}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save->LevelGame = 1;
    save->SetupStartGameConfig = setup;
    save->Initialize();
    arrow = &engine::GameObject::Create("Arrow");
    auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
    tutorial._arrow = engine::Ref<engine::GameObject>(arrow);
    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
    game.sceneId = 1;
    auto& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    // The offset from here to the player at (3, 0, -10) is (3, -10, 0). With the vertical part
    // dropped it points along +x, which is the facing the first test expects.
    camera.GetTransform().SetPosition({0, 10, -10});
    camera.AddComponent<engine::Camera>();
    player = &MakePlayer();
    player->GetTransform().SetPosition({3, 0, -10});
    animator = &player->GetGameObject().AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // The tests read IsHappy back through the animator, so the controller has to declare it before
    // the sequence sets it.
    engine::AnimatorControllerParameter happy;
    happy.name = "IsHappy";
    happy.type = engine::AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(happy);
    animator->SetRuntimeAnimatorController(controller);

    nextPad = &engine::GameObject::Create("NextPad");
    // Hidden from the start, so finding it active later shows that the end step has run.
    nextPad->SetActive(false);
    auto& nextObject = engine::GameObject::Create("NextZone");
    next = &nextObject.AddComponent<ZonePurchase>();
    next->ObjBuyZone = engine::Ref<engine::GameObject>(nextPad);
  }

  // The opening zone and its set-piece, loaded from the save record as at a store's start.
  Opening& LoadOpeningZone() {
    // A second call points rig and confetti at fresh objects; tests that load twice no longer
    // reach the first pair through these fields.
    rig = &engine::GameObject::Create("CamBlendList");
    rig->SetActive(false);
    auto& followPlayer = engine::GameObject::Create("FollowPlayer").AddComponent<cameras::VirtualCamera>();
    followPlayer.GetTransform().SetParent(&rig->GetTransform());
    auto& station = engine::GameObject::Create("Opening");
    // Kept inactive while its references are filled in, so that the opening wakes with all of them
    // in place.
    station.SetActive(false);
    auto& opening = station.AddComponent<Opening>();
    opening._camBlendList = engine::Ref<engine::GameObject>(rig);
    opening._camFollowPlayer = engine::Ref<cameras::VirtualCamera>(followPlayer);
    confetti = &engine::GameObject::Create("Confetti");
    confetti->SetActive(false);
    opening._conffetti = {engine::Ref<engine::GameObject>(confetti)};
    // Two seconds pass before this wait begins. With 1 s until the confetti and 2 s of show after
    // it, the end step falls at 2 + 1 + 2 = 5 s, or frame 320; the frame counts in the tests
    // depend on these two values.
    opening._timeWaitShowConffetti = 1.0f;
    opening._timeShow = 2.0f;
    opening._animator = engine::Ref<engine::Animator>(animator);
    opening._zonePurchaseNext = engine::Ref<ZonePurchase>(next);

    auto& zoneObject = engine::GameObject::Create("OpeningZone");
    auto& zone = zoneObject.AddComponent<ZonePurchase>();
    testing::SetEditorField(zone, "_id", 40);
    testing::SetEditorField(zone, "_isUnlockedByDefault", true);
    zone.ObjPurchased = engine::Ref<GoodsHolder>(&opening);
    // Must come last: it starts the opening within the call, before any frame has run, so the zone
    // needs its id, its default state and its set-piece by now.
    zone.Initialize();
    return opening;
  }

  // The fixture sets this shared variable to true, so false here means the opening is holding the
  // joystick.
  bool JoystickOn() { return enable->Value(); }

  SaveSystem* save = nullptr;
  engine::GameObject* arrow = nullptr;
  Player* player = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* nextPad = nullptr;
  ZonePurchase* next = nullptr;
  engine::GameObject* rig = nullptr;
  engine::GameObject* confetti = nullptr;
};

// The frame counts add up: 130, then 194, 318 and 322. They straddle the confetti at 3 s (frame
// 192) and the end at 5 s (frame 320) with two frames to spare on either side.
TEST_F(OpeningTest, AFirstLoadPlaysTheOpeningStepByStepAndASecondLoadDoesNot) {
  // No frame is stepped before the checks that follow, so they cover what the start step does at
  // once.
  Opening& opening = LoadOpeningZone();
  EXPECT_EQ(Store().GetInt(kKey), 1) << "the key is set as the sequence starts";
  EXPECT_TRUE(opening.IsPlaying());
  EXPECT_FALSE(JoystickOn());
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_TRUE(rig->ActiveSelf());
  EXPECT_EQ(opening._camFollowPlayer->Follow(), &player->GetTransform());

  Frames(64 * 3 / 2 + 32 + 2);  // 1.5 s, the turn, 0.5 s
  EXPECT_TRUE(animator->GetBool("IsHappy"));
  EXPECT_FALSE(confetti->ActiveSelf());
  // The figure faces along the camera's line of sight, about the vertical only.
  const engine::Vector3 facing = player->GetTransform().Forward();
  EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
  EXPECT_NEAR(facing.y, 0.0f, 1e-3f);

  Frames(64);  // the confetti wait
  EXPECT_TRUE(confetti->ActiveSelf());
  EXPECT_FALSE(nextPad->ActiveSelf());
  Frames(64 * 2 - 4);  // just before the end step at 5 s
  EXPECT_FALSE(JoystickOn());
  EXPECT_FALSE(nextPad->ActiveSelf());
  Frames(4);
  EXPECT_FALSE(opening.IsPlaying());
  EXPECT_TRUE(JoystickOn());
  EXPECT_TRUE(nextPad->ActiveSelf());
  EXPECT_FALSE(confetti->ActiveSelf());
  EXPECT_FALSE(rig->ActiveSelf());
  EXPECT_FALSE(animator->GetBool("IsHappy"));

  // The store loaded again: the zone restores its set-piece, which only switches the rig off.
  opening.GetGameObject().SetActive(false);
  Opening& again = LoadOpeningZone();
  // The rig is created switched off, so without this line the check below would pass even if Init
  // left the rig alone.
  rig->SetActive(true);
  again.Init();
  EXPECT_FALSE(again.IsPlaying());
  EXPECT_FALSE(rig->ActiveSelf());
  EXPECT_TRUE(JoystickOn());
}

// A star gain asked for during the opening is held in a queue and paid out by the end step, not
// dropped.
TEST_F(OpeningTest, StarsQueuedDuringTheOpeningArriveAtItsEnd) {
  auto& stars = engine::GameObject::Create("Stars").AddComponent<StarLevelSystem>();
  Frames(1);
  // Read before the opening loads, so the result is measured as a gain and does not depend on the
  // stars the store starts with.
  const int32_t before = stars.currentStars;
  LoadOpeningZone();
  stars.OpenZone(true);  // the opening zone's own stars wait for the end step
  Frames(64 * 5 - 2);
  EXPECT_EQ(stars.currentStars, before);
  EXPECT_EQ(stars.QueuedStarGains(), 1u);
  Frames(2);
  EXPECT_EQ(stars.currentStars, before + StarLevelSystem::kStarsPerZone);
  EXPECT_EQ(stars.QueuedStarGains(), 0u);
}

// Deactivating the object must undo what the start step took, or the player would be left unable
// to move. The key stays at 1, so an interrupted opening still counts as seen.
TEST_F(OpeningTest, AnOpeningCutOffGivesTheJoystickBackAndSwitchesTheRigOff) {
  Opening& opening = LoadOpeningZone();
  Frames(128);
  ASSERT_FALSE(JoystickOn());
  opening.GetGameObject().SetActive(false);  // the scene left 2 s in
  EXPECT_TRUE(JoystickOn());
  EXPECT_FALSE(rig->ActiveSelf());
  EXPECT_EQ(Store().GetInt(kKey), 1);
  // Together with the first 128 frames this makes 6 s, past the 5 s at which the end step would
  // have shown the pad.
  Frames(64 * 4);
  EXPECT_FALSE(nextPad->ActiveSelf()) << "the rest of the sequence never runs";
}

// The start goes through Game::OnSpawned here, not through a zone's Initialize. Rig, camera,
// confetti, animator and next zone are left unset, so starting must cope with empty references. As
// a goods holder the opening takes nothing, yet does not report itself full.
TEST_F(OpeningTest, ABoughtOpeningZonePlaysThroughTheCoordinator) {
  auto& station = engine::GameObject::Create("Opening");
  auto& opening = station.AddComponent<Opening>();
  opening._timeShow = 1.0f;
  Game::instance()->OnSpawned(&opening);
  EXPECT_TRUE(opening.IsPlaying());
  EXPECT_EQ(Store().GetInt(kKey), 1);
  EXPECT_FALSE(opening.TryAddGoods(nullptr));
  EXPECT_FALSE(opening.IsFull());
}

TEST_F(OpeningTest, DelayedObjectsPopUpWithSmokeInANewStoreAndAtOnceInAnOpenedOne) {
  const auto makeDelayed = [](const std::string& name) -> std::pair<DelaySpawnZone*, engine::GameObject*> {
    auto& shown = engine::GameObject::Create(name);
    shown.SetActive(false);
    auto& holder = engine::GameObject::Create(name + "Holder");
    // The holder sleeps until its delay and target are set, because activation is the moment it
    // looks at the key and chooses between waiting and showing.
    holder.SetActive(false);
    auto& delayed = holder.AddComponent<DelaySpawnZone>();
    delayed._delaySpawn = 1.0f;
    delayed._objectSpawn = engine::Ref<engine::GameObject>(shown);
    holder.SetActive(true);
    return {&delayed, &shown};
  };
  auto [fresh, freshObject] = makeDelayed("Shelf");
  EXPECT_FALSE(freshObject->ActiveSelf());
  // A delay of 1 s is 64 frames: at 63 the object is still hidden, at 65 it is shown.
  Frames(63);
  EXPECT_FALSE(freshObject->ActiveSelf());
  Frames(2);
  EXPECT_TRUE(freshObject->ActiveSelf());
  EXPECT_NE(freshObject->GetComponent<engine::Animator>(), nullptr) << "the opening animation plays";

  // Set before the second holder wakes; its object is then active without a single frame, and no
  // Animator is added to it.
  Store().SetInt(kKey, 1);
  auto [opened, openedObject] = makeDelayed("Table");
  EXPECT_TRUE(openedObject->ActiveSelf());
  EXPECT_EQ(openedObject->GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(opened->tutOpenKey, kKey);
}

}  // namespace
}  // namespace Kestrolane
