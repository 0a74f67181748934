/*
 * Checks the timing of SystemTutorial: its queue of pointing steps, the bobbing arrow, and the
 * camera visits that take input away from the player. The fixture wires an arrow, a camera and a
 * blend object into the tutorial, and the tests watch those objects together with the shared
 * `enable` flag. Steps go in through AddTargetToQueue, while SetPosition and MoveCamera act
 * directly, without the queue. Moments are counted in frames, 64 to the second.
 */
#include "game/Manual/SystemTutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "packages/cameras/VirtualCamera.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

// A tutorial with its arrow, camera and blend object, over the player's shared variables.
class TutorialControllerTest : public testing::PlayerFigureTest {
 protected:
  TutorialControllerTest() {
    arrow = &engine::GameObject::Create("Arrow");
    blend = &engine::GameObject::Create("Blend");
    // The blend object starts hidden, so finding it active later means that a camera visit is
    // under way.
    blend->SetActive(false);
    camera = &engine::GameObject::Create("TutorialCamera").AddComponent<cameras::VirtualCamera>();
    auto& object = engine::GameObject::Create("Tutorial");
    // The references are set while the object is inactive, so the tutorial wakes fully wired;
    // Initialize follows once it is active.
    object.SetActive(false);
    tutorial = &object.AddComponent<SystemTutorial>();
    tutorial->_arrow = engine::Ref<engine::GameObject>(*arrow);
    tutorial->_cineBlendList = engine::Ref<engine::GameObject>(*blend);
    tutorial->_cineTarget = engine::Ref<cameras::VirtualCamera>(camera);
    object.SetActive(true);
    tutorial->Initialize();
  }

  engine::Transform& Target(float x, float y = 0.0f) {
    auto& target = engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({x, y, 0.0f});
    return target.GetTransform();
  }

  engine::GameObject* arrow = nullptr;
  engine::GameObject* blend = nullptr;
  cameras::VirtualCamera* camera = nullptr;
  SystemTutorial* tutorial = nullptr;
};

// Three steps take 9 seconds, not 6, because the last one also has its 3-second wait before the
// runner ends.
TEST_F(TutorialControllerTest, QueuedStepsShowThreeSecondsApartAndTheRunnerEnds) {
  EXPECT_FALSE(arrow->ActiveSelf());
  tutorial->AddTargetToQueue(Target(1), "one", false, false, false);
  tutorial->AddTargetToQueue(Target(2), "two", false, false, false);
  tutorial->AddTargetToQueue(Target(3), "three", false, false, false);
  // The first step shows inside AddTargetToQueue itself, before a frame has run, so frame 0 is
  // entered by hand. The targets differ in x, which makes a change of x the mark of a new step.
  std::vector<int> shownAtFrame{0};
  float lastX = arrow->GetTransform().Position().x;
  EXPECT_FLOAT_EQ(lastX, 1.0f);
  EXPECT_TRUE(arrow->ActiveSelf());
  for (int frame = 1; frame <= 9 * 64 + 1; ++frame) {
    Frames(1);
    const float x = arrow->GetTransform().Position().x;
    if (x != lastX) shownAtFrame.push_back(frame);
    lastX = x;
    // One frame before the 9 seconds are up (frame 575) the runner must still be going; the loop
    // ends at frame 577, when it must be done.
    if (frame == 9 * 64 - 1) {
      EXPECT_TRUE(tutorial->IsRunning());
    }
  }
  EXPECT_EQ(shownAtFrame, (std::vector<int>{0, 3 * 64, 6 * 64}));
  EXPECT_FALSE(tutorial->IsRunning());
}

TEST_F(TutorialControllerTest, HeldCameraKeepsTheQueueAndTheFirstStepShowsTheFrameAfterRelease) {
  tutorial->SetHoldCameraMove(true);
  tutorial->AddTargetToQueue(Target(5), "", false, false, false);
  Frames(100);
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_EQ(tutorial->TargetQueue().size(), 1u);
  // Releasing the hold shows nothing by itself; the runner picks the step up on the next frame.
  tutorial->SetHoldCameraMove(false);
  Frames(1);
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_FLOAT_EQ(arrow->GetTransform().Position().x, 5.0f);
  // A step leaves the queue when it is shown, not when its wait is over.
  EXPECT_TRUE(tutorial->TargetQueue().empty());
}

// The two queued calls differ in their last flag alone: true gives the close size 7.5 and no
// arrow, false gives size 11 with the arrow.
TEST_F(TutorialControllerTest, IntroducingStepsZoomInWithoutArrowsAndOrdinaryOnesUseTheDefaultSize) {
  tutorial->AddTargetToQueue(Target(4), "", true, false, true);
  EXPECT_FALSE(arrow->ActiveSelf());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.5f);
  EXPECT_TRUE(blend->ActiveSelf());
  ASSERT_NE(camera->Follow(), nullptr);
  EXPECT_FLOAT_EQ(camera->Follow()->Position().x, 4.0f);
  // Waits out the 3 seconds of the introducing step, so that the second one can show on the next
  // frame.
  Frames(3 * 64);
  tutorial->AddTargetToQueue(Target(6), "", true, false, false);
  Frames(1);
  EXPECT_TRUE(arrow->ActiveSelf());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.0f);
}

TEST_F(TutorialControllerTest, ArrowBobsBetweenItsStartAndHeightTwo) {
  // One end of the bob is fixed at height 2, whatever the target's height. A target at 0 starts
  // the arrow at 1 and it rises to 2; a target at 3 starts it at 4 and it sinks to 2.
  for (const auto& [height, low, high] : {std::tuple{0.0f, 1.0f, 2.0f}, std::tuple{3.0f, 2.0f, 4.0f}}) {
    tutorial->SetPosition(Target(0, height), false);
    EXPECT_FLOAT_EQ(arrow->GetTransform().Position().y, height + 1.0f);
    float seenLow = 100.0f, seenHigh = -100.0f;
    // Two seconds are enough to meet both ends of the movement; the positions are sampled once a
    // frame, hence the tolerance below.
    for (int i = 0; i < 2 * 64; ++i) {
      Frames(1);
      seenLow = std::min(seenLow, arrow->GetTransform().Position().y);
      seenHigh = std::max(seenHigh, arrow->GetTransform().Position().y);
    }
    EXPECT_NEAR(seenLow, low, 0.01f) << height;
    EXPECT_NEAR(seenHigh, high, 0.01f) << height;
  }
}

TEST_F(TutorialControllerTest, ThePlayersPointerArrowPointsAtEachStepAndHidesWithTheWorldArrow) {
  engine::GameObject& figure = engine::GameObject::Create("Figure");
  // The tag is the one link the test gives between this figure and the pointer.
  figure.SetTag("Player");
  auto& pointer = engine::GameObject::Create("PointerArrow").AddComponent<PointerArrow>();
  pointer._distanceToPlayer = 2;
  pointer._reachDistance = 1;
  tutorial->_arrowPlayer = engine::Ref<PointerArrow>(pointer);
  tutorial->HideArrow();
  EXPECT_FALSE(pointer.GetGameObject().ActiveSelf());

  engine::Transform& target = Target(0, 0);
  // The target lies 10 units ahead of the figure at the origin, beyond the reach distance of 1, so
  // the pointer sits 2 units along that line, at (0, 0, 2).
  target.SetPosition({0, 0, 10});
  tutorial->SetPosition(target, false);
  ASSERT_TRUE(pointer.GetGameObject().ActiveSelf());
  EXPECT_EQ(pointer.Target.Get(), &target.GetGameObject());
  // The pointer gets its target at once but is checked for its place after a frame.
  Frames(1);
  testing::ExpectNear(pointer.GetTransform().Position(), {0, 0, 2}, 1e-4f);

  tutorial->HideArrow();
  EXPECT_FALSE(pointer.GetGameObject().ActiveSelf());
  EXPECT_FALSE(arrow->ActiveSelf());
}

// A visit lasts 2.8 seconds. If the first one still ended on its own, it would hand input back
// around frame 179, in the middle of the second.
TEST_F(TutorialControllerTest, ASecondVisitTakesTheInputLockOver) {
  engine::Transform& first = Target(1);
  tutorial->MoveCamera(first);
  EXPECT_FALSE(enable->Value());
  Frames(64);
  tutorial->MoveCamera(Target(2));
  // Input returns 2.8 s after the second visit began, 3.8 s in, and never before.
  const int back = static_cast<int>(3.8f * 64);
  // 3.8 * 64 is cut down to 243. The loop covers frames 65 to 241, and the three frames after it
  // reach 244, which leaves a little slack on both sides of the expected moment.
  for (int frame = 65; frame < back - 1; ++frame) {
    Frames(1);
    ASSERT_FALSE(enable->Value()) << frame;
    ASSERT_TRUE(blend->ActiveSelf()) << frame;
  }
  Frames(3);
  EXPECT_TRUE(enable->Value());
  EXPECT_FALSE(blend->ActiveSelf());
}

TEST_F(TutorialControllerTest, AVisitCutShortByItsSceneEndingGivesInputBack) {
  tutorial->MoveCamera(Target(1));
  Frames(32);
  ASSERT_FALSE(enable->Value());
  // The destruction comes half a second into the visit. The flag and the blend object live outside
  // the tutorial object, so they would stay locked and visible if its teardown did not reset them.
  engine::Object::Destroy(&tutorial->GetGameObject());
  Frames(1);
  EXPECT_TRUE(enable->Value());
  EXPECT_FALSE(blend->ActiveSelf());
}

TEST_F(TutorialControllerTest, AStepWhoseTargetIsGoneIsDroppedWithoutItsWait) {
  engine::Transform& gone = Target(1);
  tutorial->SetHoldCameraMove(true);
  tutorial->AddTargetToQueue(gone, "", false, false, false);
  tutorial->AddTargetToQueue(Target(2), "", false, false, false);
  engine::Object::Destroy(&gone.GetGameObject());
  // The target disappears while the queue is held, so the runner meets the dead step first on
  // release. Had that step kept its 3-second wait, the arrow could not be at x = 2 one frame
  // later.
  Frames(1);
  tutorial->SetHoldCameraMove(false);
  Frames(1);
  EXPECT_FLOAT_EQ(arrow->GetTransform().Position().x, 2.0f);
}

// This is the same flag that camera visits turn off, so the joystick switch and a visit write to
// one shared value.
TEST_F(TutorialControllerTest, JoystickSwitchWritesTheSharedFlag) {
  tutorial->SetActiveJoystick(false);
  EXPECT_FALSE(enable->Value());
  tutorial->SetActiveJoystick(true);
  EXPECT_TRUE(enable->Value());
}

}  // namespace
}  // namespace Kestrolane
