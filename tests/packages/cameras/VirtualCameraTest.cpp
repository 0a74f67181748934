/*
 * Checks how the main camera's brain shows the virtual cameras: which one is live, how a change
 * between two of them is blended, and where a following camera stands. Cameras are made on
 * inactive objects, so a test enters one into the choice by activating its object. A step lasts
 * 0.25 s and the default blend 1 s, so a blend moves on by a quarter each step. Results are read
 * from the main camera's transform and from the lens size that the brain's output callback stores.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "packages/cameras/CameraBrain.h"
#include "packages/cameras/CameraRegistry.h"
#include "packages/cameras/VirtualCamera.h"
#include "tests/support/RuntimeTest.h"

namespace cameras {
namespace {

using engine::GameObject;
using engine::Vector3;

class VirtualCameraTest : public engine::testing::RuntimeTest {
 protected:
  // The member initialisers below run before this body, so brain already exists here.
  VirtualCameraTest() {
    brain.SetDefaultBlend(1.0f);
    brain.SetLensOutput([this](float size) { lens = size; });
  }

  // A camera on an inactive object, so that activating it is the test's move.
  VirtualCamera& MakeCamera(const char* name, int32_t priority, Vector3 position = {}, float size = 11.0f) {
    GameObject& object = GameObject::Create(name);
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<VirtualCamera>();
    camera.SetPriority(priority);
    camera.SetOrthographicSize(size);
    return camera;
  }

  void Step() { runtime.Step(0.25f); }

  // Must stay declared before brain, which is initialised as a component of this object.
  GameObject& mainCamera = GameObject::Create("Main Camera");
  CameraBrain& brain = mainCamera.AddComponent<CameraBrain>();
  float lens = 0.0f;
};

TEST_F(VirtualCameraTest, TheLiveCameraIsTheActiveOneOfHighestPriorityTiesToTheLatest) {
  VirtualCamera& follow = MakeCamera("follow", 10);
  VirtualCamera& tutorial = MakeCamera("tutorial", 10);
  VirtualCamera& opening = MakeCamera("opening", 20);
  const auto live = [] { return CameraRegistry::Current().Live(); };
  const auto activate = [](VirtualCamera& camera, bool on) { camera.GetGameObject().SetActive(on); };

  EXPECT_EQ(live(), nullptr);
  activate(follow, true);
  EXPECT_EQ(live(), &follow);
  activate(tutorial, true);
  EXPECT_EQ(live(), &tutorial) << "a tie goes to the latest activation";
  activate(opening, true);
  EXPECT_EQ(live(), &opening);
  activate(opening, false);
  EXPECT_EQ(live(), &tutorial);
  // Going off and on renews follow's place in the activation order; both cameras still have
  // priority 10, so the later activation decides.
  activate(follow, false);
  activate(follow, true);
  EXPECT_EQ(live(), &follow) << "activated again, it is the latest";
  tutorial.SetPriority(11);
  EXPECT_EQ(live(), &tutorial);
  // Disabling just the component, with its object still active, is enough to take the camera out
  // of the choice.
  tutorial.SetEnabled(false);
  EXPECT_EQ(live(), &follow);
  Step();
  EXPECT_EQ(brain.LiveCamera(), &follow);
}

TEST_F(VirtualCameraTest, ABlendRunsItsSetTimeWithAnEaseThenCopiesPoseAndLens) {
  VirtualCamera& player = MakeCamera("player", 10, {0, 0, 0}, 11.0f);
  VirtualCamera& tutorial = MakeCamera("tutorial", 10, {10, 0, 0}, 7.5f);
  tutorial.GetTransform().SetEulerAngles({0, 90, 0});
  player.GetGameObject().SetActive(true);
  Step();
  ASSERT_FALSE(brain.IsBlending()) << "the first camera is taken at once";
  ASSERT_EQ(lens, 11.0f);

  tutorial.GetGameObject().SetActive(true);
  struct Frame {
    float progress;
    float x;  // 10 × the eased progress
  };
  // The step that notices the new camera starts the blend at progress 0, so four steps show 0 to
  // 0.75 and the fifth ends it. The ease matches 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
  // 0.15625, times the distance of 10.
  const std::vector<Frame> frames = {{0.0f, 0.0f}, {0.25f, 1.5625f}, {0.5f, 5.0f}, {0.75f, 8.4375f}};
  for (const Frame& frame : frames) {
    Step();
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_FLOAT_EQ(brain.BlendProgress(), frame.progress);
    EXPECT_NEAR(mainCamera.GetTransform().Position().x, frame.x, 1e-5f);
  }
  Step();

  EXPECT_FALSE(brain.IsBlending()) << "1 s after the frame the blend began";
  EXPECT_EQ(brain.LiveCamera(), &tutorial);
  EXPECT_EQ(mainCamera.GetTransform().Position().x, 10.0f);
  EXPECT_EQ(lens, 7.5f);
  EXPECT_LT(
      engine::Quaternion::Angle(mainCamera.GetTransform().Rotation(), tutorial.GetTransform().Rotation()),
      1e-3f);
}

TEST_F(VirtualCameraTest, ABlendInterruptedMidwayStartsFromWhatIsShown) {
  VirtualCamera& player = MakeCamera("player", 10, {0, 0, 0});
  VirtualCamera& tutorial = MakeCamera("tutorial", 10, {10, 0, 0});
  player.GetGameObject().SetActive(true);
  Step();
  tutorial.GetGameObject().SetActive(true);
  Step();
  Step();
  Step();  // half way: x = 5

  tutorial.GetGameObject().SetActive(false);
  // This step notices the change and starts a new blend at progress 0, so it shows the new blend's
  // starting pose. That has to be the 5 already on screen; starting from the tutorial camera's own
  // pose would show 10.
  Step();

  EXPECT_EQ(brain.LiveCamera(), &player);
  EXPECT_TRUE(brain.IsBlending());
  EXPECT_NEAR(mainCamera.GetTransform().Position().x, 5.0f, 1e-5f) << "no jump back";
}

// Moves its object in Update, as walkers and tweens do before the brain runs.
class Walker : public engine::Behaviour {
 protected:
  void Update() override { GetTransform().SetPosition(GetTransform().Position() + Vector3{1, 0, 0}); }
};

TEST_F(VirtualCameraTest, AFollowingCameraIsShownWhereItsTargetIsThisFrame) {
  GameObject& player = GameObject::Create("Player");
  player.AddComponent<Walker>();
  VirtualCamera& follow = MakeCamera("follow", 10);
  follow.SetFollow(&player.GetTransform());
  follow.SetFollowOffset({0, 20, -20});
  follow.GetGameObject().SetActive(true);

  for (int i = 0; i < 3; ++i) Step();

  const Vector3 shown = mainCamera.GetTransform().Position();
  // The walker has moved 1 in each of three frames, so both are at 3. A camera placed before the
  // walker's Update would lag one frame behind, at 2.
  EXPECT_EQ(shown.x, player.GetTransform().Position().x);
  EXPECT_EQ(shown.y, 20.0f);
  EXPECT_EQ(shown.z, -20.0f);
}

}  // namespace
}  // namespace cameras
