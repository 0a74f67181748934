#include "framework/Util/SimpleCC/CameraController.h"

#include <gtest/gtest.h>

#include "engine/world/camera/Camera.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vector3;
using Velmorant::Util::SimpleCC::CameraController;
using Velmorant::Util::SimpleCC::CameraInfo;

class CameraControllerTest : public engine::testing::RuntimeTest {
 protected:
  CameraControllerTest() {
    engine::GameObject& holder = engine::GameObject::Create("camera");
    holder.SetTag(engine::Camera::kMainCameraTag);
    camera = &holder.AddComponent<engine::Camera>();
    camera->SetFieldOfView(40);
    engine::GameObject& pose = engine::GameObject::Create("pose");
    pose.GetTransform().SetPosition({10, 0, 0});
    CameraInfo& info = pose.AddComponent<CameraInfo>();
    info.SetFieldOfView(80);
    engine::GameObject& plain = engine::GameObject::Create("plain");
    plain.GetTransform().SetPosition({0, 0, 20});
    engine::GameObject& holderOfController = engine::GameObject::Create("controller");
    holderOfController.SetActive(false);
    controller = &holderOfController.AddComponent<CameraController>();
    controller->SetCameraInfos({{"far", &pose, &info}, {"plain", &plain, nullptr}});
    // Reaches 1 at half time and stays.
    controller->SetCurveInfos({{"fast", engine::AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 0, 0}})}});
    holderOfController.SetActive(true);
  }
  Vector3 At() const { return camera->GetTransform().Position(); }

  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
};

TEST_F(CameraControllerTest, TheFieldOfViewFollowsTimeNotTheCurve) {
  controller->CameraMoveTo("far", "fast", 2);
  for (int i = 0; i < 4; ++i) runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(At().x, 10);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
  for (int i = 0; i < 4; ++i) runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 80);
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(CameraControllerTest, ASecondMoveStartsWhereTheCameraStands) {
  controller->CameraMoveTo("far", "fast", 2);
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  const Vector3 midway = At();
  EXPECT_GT(midway.x, 0);
  controller->CameraMoveTo("plain", "fast", 2);
  EXPECT_EQ(At(), midway);
  for (int i = 0; i < 8; ++i) runtime.Step(0.25f);
  EXPECT_EQ(At(), (Vector3{0, 0, 20}));
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40 + (80 - 40) * 0.25f);  // no info: the field of view stays

  controller->CameraMoveTo("far", "none", 2);  // no curve: at once
  EXPECT_EQ(At(), (Vector3{10, 0, 0}));
  controller->CameraMoveToImmediate("nowhere");
  EXPECT_EQ(log.Messages().back(),
            "[Marrowfen.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 "
            "없습니다. nowhere");
}

}  // namespace
