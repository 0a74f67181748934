/*
 * Drives a walking figure frame by frame and checks where it stands, which way it faces and what
 * it reports, then turns to the scooter boost and the debug speed calls. Input arrives through the
 * shared move and enable variables, the mover turns it into steps relative to the camera, and its
 * two listeners append a line to reports. The scooter tests build on the same walker but watch its
 * speed option, which KEvent messages, ChangeSpeed and the debug calls alter. A frame lasts 1/64
 * s, so an expected distance is speed times frames over 64.
 */
#include "game/Player/PlayerMover.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "game/Item/Goods.h"
#include "game/Player/ControlSpeedUp.h"
#include "game/StoreV2/InputReader.h"
#include "game/Systems/Game.h"
#include "packages/joystick/Joystick.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;
using testing::ExpectNear;
using vn::corelib::KEvent;

// A figure walking at 4 units per second under a camera turned 90 degrees about the vertical, in a
// store whose speed limit is 10.
class PlayerWalkTest : public testing::PlayerFigureTest {
 protected:
  // The game with its config and the tagged camera are in the scene before a test makes its
  // walker. The camera also looks down by 30 degrees, yet the expected positions keep y at 0 and
  // full-length steps, so the pitch must neither slow nor lift the walk.
  PlayerWalkTest() {
    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    auto config = std::make_shared<GameConfig>();
    config->MaxPlayerSpeed = 10.0f;
    game.GameConfig = config;
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.GetTransform().SetRotation(engine::Quaternion::Euler(30.0f, 90.0f, 0.0f));
  }

  // The speed goes in through the set-up callback of MakePlayer. Both listeners are attached
  // before the first frame, so reports also catches the stop that a figure announces ahead of its
  // first walk.
  PlayerMover& MakeWalker(float speed = 4.0f) {
    Player& player = MakePlayer(3, [speed](engine::GameObject& object) {
      auto& mover = object.AddComponent<PlayerMover>();
      mover.Options = {speed, 0.1f};
    });
    PlayerMover& mover = *player.GetComponent<PlayerMover>();
    mover.AddMoved([this](bool empty) { reports.push_back(empty ? "Moved empty" : "Moved carrying"); });
    mover.AddStoped([this](bool empty) { reports.push_back(empty ? "Stoped empty" : "Stoped carrying"); });
    return mover;
  }

  std::vector<std::string> reports;
};

TEST_F(PlayerWalkTest, TheStickWalksRelativeToTheCameraWhileTheBodyTurnsSmoothly) {
  PlayerMover& mover = MakeWalker();
  engine::Transform& figure = mover.GetTransform();
  move->SetValue({0.0f, 1.0f});  // up: the camera's forward on the ground, world +x
  Frames(1);
  ExpectNear(figure.Position(), {4.0f / 64, 0, 0}, 1e-5f, "up");
  const float firstYaw = figure.EulerAngles().y;
  EXPECT_GT(firstYaw, 1.0f);
  EXPECT_LT(firstYaw, 45.0f);  // turning, not turned
  // With the first frame this makes 64, one second, hence 4 units. The wider tolerance leaves room
  // for rounding added up over the frames.
  Frames(63);
  ExpectNear(figure.Position(), {4.0f, 0, 0}, 1e-3f, "a second up");
  EXPECT_NEAR(figure.EulerAngles().y, 90.0f, 0.1f);

  move->SetValue({1.0f, 0.0f});  // right: world -z
  Frames(32);
  ExpectNear(figure.Position(), {4.0f, 0, -2.0f}, 1e-3f, "half a second right");
  EXPECT_NEAR(figure.EulerAngles().y, 180.0f, 0.5f);
  // The switch from up to right happens without a stop, so it adds no second Moved.
  EXPECT_THAT(reports, ElementsAre("Stoped empty", "Moved empty"));
}

// The input reader made after the figure still updates first: a push moves the figure that frame.
TEST_F(PlayerWalkTest, APushOfTheStickMovesTheFigureInTheSameFrame) {
  PlayerMover& mover = MakeWalker();
  // The figure runs one frame alone, so the mover has been updated before the reader even exists.
  Frames(1);
  engine::GameObject& input = engine::GameObject::Create("Input");
  // The object stays inactive while the components get their references, so the reader is not
  // switched on with empty ones.
  input.SetActive(false);
  auto& stick = input.AddComponent<joystick::Joystick>();
  auto& reader = input.AddComponent<InputReader>();
  reader.joystick = engine::Ref<joystick::Joystick>(&stick);
  reader.move = engine::AssetHandle<sharedvars::ScriptableVector2>(move);
  reader.inputEnable = engine::AssetHandle<sharedvars::ScriptableBool>(enable);
  input.SetActive(true);
  Frames(1);
  stick.SetDirection({0.0f, 1.0f});
  Frames(1);
  // One step of 4/64 = 0.0625 after the push. A mover updated ahead of the reader would still
  // stand at 0.
  ExpectNear(mover.GetTransform().Position(), {4.0f / 64, 0, 0}, 1e-5f);
}

TEST_F(PlayerWalkTest, TheFirstStepOfTheSceneFinishesTheStartFunnelStepOnce) {
  auto& analytics = engine::GameObject::Create("Analytics").AddComponent<ManagerAnalytics>();
  analytics.isTest = true;
  MakeWalker();
  Frames(1);
  // Cleared after the first frame so that the count below covers the two walks alone.
  log.Clear();
  for (int walk = 0; walk < 2; ++walk) {
    move->SetValue({0.0f, 1.0f});
    Frames(4);
    move->SetValue({0.0f, 0.0f});
    Frames(4);
  }
  EXPECT_THAT(log.Messages(engine::LogLevel::Info), ::testing::Contains("SendFunnel_Finish: Start").Times(1));
}

TEST_F(PlayerWalkTest, ATinyDeflectionIsNoInputAndStopsTheFigure) {
  PlayerMover& mover = MakeWalker();
  move->SetValue({0.0f, 1.0f});
  Frames(2);
  // Small but not zero, so a plain comparison with zero would take it for a push.
  move->SetValue({1e-6f, 0.0f});
  Frames(2);
  EXPECT_THAT(reports, ElementsAre("Stoped empty", "Moved empty", "Stoped empty"));
  const Vector3 stopped = mover.GetTransform().Position();

  // Input switched off stands the figure too.
  move->SetValue({0.0f, 1.0f});
  enable->SetValue(false);
  Frames(2);
  // The tolerance of 0 demands that neither frame made a step, although the stick is fully up.
  ExpectNear(mover.GetTransform().Position(), stopped, 0.0f);
}

TEST_F(PlayerWalkTest, PickingUpGoodsWhileWalkingReportsTheCarryingWalkWithoutAStop) {
  PlayerMover& mover = MakeWalker();
  move->SetValue({0.0f, 1.0f});
  Frames(2);
  engine::GameObject& box = engine::GameObject::Create("Coke");
  // The goods enter the inventory in the middle of a walk. The stick does not change, so the mover
  // has to notice the new hand state by itself.
  ASSERT_TRUE(mover.GetComponent<Player>()->Inventory()->TryAddGoods(&box.AddComponent<Goods>()));
  Frames(2);
  EXPECT_THAT(reports, ElementsAre("Stoped empty", "Moved empty", "Moved carrying"));
}

TEST_F(PlayerWalkTest, TheNavigationAgentFollowsTheFigureAfterTheUpdates) {
  Player& player = MakePlayer(3, [](engine::GameObject& object) {
    object.AddComponent<engine::NavMeshAgent>();
    object.AddComponent<PlayerMover>().Options = {4.0f, 0.1f};
  });
  move->SetValue({0.0f, 1.0f});
  Frames(3);
  // Three steps of 4/64 make 0.1875. An agent updated before the mover would lag one step behind,
  // at 8/64.
  ExpectNear(player.GetComponent<engine::NavMeshAgent>()->NextPosition(), {12.0f / 64, 0, 0}, 1e-5f);
}

// The scooter on a figure whose editor speed is 3; the boost doubles.
class ScooterBoostTest : public PlayerWalkTest {
 protected:
  // The scooter starts hidden, so its active state shows whether SHOW_SEGWAY worked. The base
  // speed of 3 doubles to 6, still under the limit of 10, which keeps the first boost free of
  // clamping.
  ScooterBoostTest() {
    mover = &MakeWalker(3.0f);
    engine::GameObject& object = mover->GetGameObject();
    engine::GameObject& segway = engine::GameObject::Create("Segway");
    segway.SetActive(false);
    auto& boost = object.AddComponent<ControlSpeedUp>();
    boost._playerMover = engine::Ref<PlayerMover>(mover);
    boost._segway = engine::Ref<engine::GameObject>(&segway);
    boost._inventory = engine::Ref<Inventory>(object.GetComponent<Inventory>());
    boost._posItemHodlerOnSegway = {0, 1.5f, 0};
    boost.multiplier = 2.0f;
    // The boost re-subscribes to the walker it was given.
    boost.SetEnabled(false);
    boost.SetEnabled(true);
    scooter = &segway;
    Frames(1);
  }

  float Speed() const { return mover->Options.MoveSpeed; }

  PlayerMover* mover = nullptr;
  engine::GameObject* scooter = nullptr;
};

TEST_F(ScooterBoostTest, TheBoostMultipliesOnceUpToTheLimitAndHidingRestoresTheBaseSpeed) {
  KEvent::Dispatch(ControlSpeedUp::SHOW_SEGWAY, 30.0f);
  EXPECT_TRUE(scooter->ActiveSelf());
  EXPECT_TRUE(mover->IsSpeedBoosted);
  EXPECT_EQ(Speed(), 6.0f);
  ExpectNear(mover->GetComponent<Inventory>()->ItemsHolder().LocalPosition(), {0, 1.5f, 0}, 0.0f);
  KEvent::Dispatch(ControlSpeedUp::SHOW_SEGWAY, 20.0f);  // still riding: no second multiplication
  EXPECT_EQ(Speed(), 6.0f);
  KEvent::Dispatch(ControlSpeedUp::HIDE_SEGWAY);
  EXPECT_FALSE(scooter->ActiveSelf());
  EXPECT_EQ(Speed(), 3.0f);  // no upgrade applied: the editor's speed
  ExpectNear(mover->GetComponent<Inventory>()->ItemsHolder().LocalPosition(), Vector3::Zero(), 0.0f);

  mover->ChangeSpeed.Raise(6.0f);  // the speed upgrade
  KEvent::Dispatch(ControlSpeedUp::SHOW_SEGWAY, 30.0f);
  EXPECT_EQ(Speed(), 10.0f);       // 12 held to the store's limit
  mover->ChangeSpeed.Raise(4.0f);  // an upgrade while riding keeps the factor
  EXPECT_EQ(Speed(), 8.0f);
  // Hiding returns to the latest upgrade, 4, and not to the 6 that was in force when the scooter
  // appeared.
  KEvent::Dispatch(ControlSpeedUp::HIDE_SEGWAY);
  EXPECT_EQ(Speed(), 4.0f);
}

TEST_F(ScooterBoostTest, DebugSpeedStepsAndCheatKeysActOnlyInADevelopmentBuild) {
  auto& keyboard = engine::input::Input::Current().GetKeyboard();
  // The setting is applied on the class and so shared by the whole test program. The test sets a
  // plain build itself instead of counting on what ran before.
  Velmorant::BuildTools::BuildSetting::Apply({});
  mover->AddSpeed();
  mover->ReduceSpeed();
  keyboard.SetKey(engine::input::Key::D, true);
  Frames(1);
  mover->Cheat();
  EXPECT_EQ(Speed(), 3.0f);
  EXPECT_EQ(money->Value(), 0);

  Velmorant::BuildTools::BuildSetting dev;
  dev._dev = true;
  Velmorant::BuildTools::BuildSetting::Apply(dev);
  mover->Cheat();  // D is still down this frame
  EXPECT_EQ(money->Value(), 100000);
  mover->AddSpeed();
  EXPECT_EQ(Speed(), 3.5f);
  mover->ReduceSpeed();
  mover->ReduceSpeed();
  EXPECT_EQ(Speed(), 2.5f);
  // Thirty steps of 0.5 would lead from 2.5 to 17.5, but the store's limit holds the speed at 10.
  for (int i = 0; i < 30; ++i) mover->AddSpeed();
  EXPECT_EQ(Speed(), 10.0f);
  // D is let go first so that the next Cheat call answers to S alone, which takes the speed from
  // 10 to 7.
  keyboard.SetKey(engine::input::Key::D, false);
  keyboard.SetKey(engine::input::Key::S, true);
  Frames(1);
  mover->Cheat();
  EXPECT_EQ(Speed(), 7.0f);
}

}  // namespace
}  // namespace Kestrolane
