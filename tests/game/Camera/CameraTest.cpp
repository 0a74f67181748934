/*
 * Tests the map camera in two roles: dragged by a finger through CameraMove, and gliding to a
 * point through CameraFollow. The fixture supplies a tilted orthographic camera; the tests add the
 * component they need, feed it touches or targets, step frames and compare the resulting position
 * and zoom. A frame lasts 1/64 s, so Step(64) gives a glide one second to finish.
 * ManagerTransferMap overrides both roles: while it is in transfer, neither moves the camera.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "game/Camera/CameraFollow.h"
#include "game/Camera/CameraMove.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "packages/tween/TweenManager.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using engine::Vector2;
using engine::Vector3;
using testing::ExpectNear;

// The world map's camera: orthographic, tilted 45 degrees down towards +z from (0, 10, -10), so
// that it looks at the origin.
class MapCameraTest : public testing::FrameTest {
 protected:
  MapCameraTest() {
    cameraObject.GetTransform().SetPosition({0, 10, -10});
    cameraObject.GetTransform().SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(10.0f);
  }

  // A ground slab whose top is the plane y = 0.
  engine::GameObject& MakeGround(const std::string& tag = "Ground") {
    // The box is 1 high and centred at y = -0.5, which puts its top at 0; the view ray from (0,
    // 10, -10) then meets it at the origin.
    auto& ground = engine::GameObject::Create("Ground");
    ground.SetTag(tag);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
    return ground;
  }

  ManagerTransferMap& MakeMap() { return Make<ManagerTransferMap>("Map"); }

  // Declared before the camera because members are initialised in declaration order and the camera
  // is added to this object.
  engine::GameObject& cameraObject = engine::GameObject::Create("Map Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
};

TEST_F(MapCameraTest, DragsMoveTheCameraAgainstTheFingerWithinItsBounds) {
  struct Drag {
    const char* what;
    bool touchscreen;
    bool sameFrame;  // pressed and released before the frame reads it
    float dx;
    float expectedX;
  };
  // x moves by -dx * dragSpeed 2 * 1/64 s per frame of drag.
  const std::vector<Drag> drags = {
      {"right", true, false, 64.0f, -2.0f},
      {"left past the maximum", true, false, -1000.0f, 5.0f},
      {"left past the minimum", true, false, 1000.0f, -5.0f},
      {"within one frame", true, true, 64.0f, 0.0f},
      {"no touch screen", false, false, 64.0f, 0.0f},
  };
  // 1000 px would be 1000 * 2 / 64 = 31.25 units, so the two long drags end at the bounds 5 and
  // -5. Each pass uses a new object and switches it off at the end, so that it doesn't react to
  // the next pass's touches.
  for (const Drag& drag : drags) {
    engine::GameObject& object = engine::GameObject::Create("Camera");
    object.GetTransform().SetRotation(engine::Quaternion::Euler(45.0f, 0.0f, 0.0f));
    auto& move = object.AddComponent<CameraMove>();
    move.minPosition = {-5, -5};
    move.maxPosition = {5, 5};
    move.isMoveCamera = true;
    engine::input::Input& input = engine::input::Input::Current();
    input.SetTouchscreenPresent(drag.touchscreen);
    engine::input::Pointer& touch = input.GetTouchscreen().PrimaryTouch();
    touch.Set(true, {500, 500});
    // Press and release both happen before a frame runs, so no frame sees the finger down and the
    // camera must stay.
    if (drag.sameFrame) touch.Set(false, {500 + drag.dx, 500});
    Step();
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0, 0, 0))
        << drag.what << ": the first frame only records";
    if (!drag.sameFrame) touch.Set(true, {500 + drag.dx, 500});
    Step();
    touch.Set(false, {500 + drag.dx, 500});
    Step();
    EXPECT_FLOAT_EQ(object.GetTransform().Position().x, drag.expectedX) << drag.what;
    EXPECT_FLOAT_EQ(object.GetTransform().Position().z, 0.0f) << drag.what;
    EXPECT_FALSE(move.isTouching) << drag.what;
    object.SetActive(false);
  }
}

TEST_F(MapCameraTest, AVerticalDragMovesAlongTheGroundAndTheTransferOrTheSwitchHoldsTheCamera) {
  auto& move = cameraObject.AddComponent<CameraMove>();
  move.minPosition = {-50, -50};
  move.maxPosition = {50, 50};
  engine::input::Input& input = engine::input::Input::Current();
  input.SetTouchscreenPresent(true);
  engine::input::Pointer& touch = input.GetTouchscreen().PrimaryTouch();
  // Each phase gets its own frame: the press is recorded, the move is applied, the release ends
  // the touch.
  const auto drag = [&](float dy) {
    touch.Set(true, {500, 500});
    Step();
    touch.Set(true, {500, 500 + dy});
    Step();
    touch.Set(false, {500, 500 + dy});
    Step();
  };

  drag(64.0f);  // dragging is off
  EXPECT_EQ(cameraObject.GetTransform().Position(), Vector3(0, 10, -10));

  move.isMoveCamera = true;
  ManagerTransferMap& map = MakeMap();
  map.SetInTransfer(true);
  drag(64.0f);
  EXPECT_EQ(cameraObject.GetTransform().Position(), Vector3(0, 10, -10));

  map.SetInTransfer(false);
  drag(64.0f);  // up the screen: the camera backs off along its ground heading, its height stays
  // 64 px give 2 units, of which the 45 degree tilt leaves 2 * 0.7071 = 1.414 along the ground, so
  // z goes from -10 to about -11.414.
  ExpectNear(cameraObject.GetTransform().Position(), {0, 10, -10 - 2.0f * 0.70710677f}, 1e-4f);
}

TEST_F(MapCameraTest, FollowingGlidesToTheTargetAtTheMeasuredOffsetAndZoomsIn) {
  MakeGround();
  auto& follow = cameraObject.AddComponent<CameraFollow>();
  follow.zoomOut = 4.0f;
  follow.offsetDown = 1.0f;
  Step();
  ExpectNear(follow.offset, {0, 10, -10}, 1e-3f, "measured at start");
  EXPECT_FLOAT_EQ(follow.sizeOrthorDefault, 10.0f);

  follow.FollowTarget({6, 0, 8});
  Step(64);
  // Target plus offset, raised by offsetDown: (6, 0 + 10 + 1, 8 - 10). The zoom is the starting
  // size less zoomOut, 10 - 4 = 6.
  ExpectNear(cameraObject.GetTransform().Position(), {6, 11, -2}, 1e-3f);
  EXPECT_NEAR(camera.OrthographicSize(), 6.0f, 1e-4f);

  follow.ReturnFollow();
  Step(64);
  ExpectNear(cameraObject.GetTransform().Position(), {6, 11, -2}, 1e-3f, "returning only zooms");
  EXPECT_NEAR(camera.OrthographicSize(), 10.0f, 1e-4f);
}

TEST_F(MapCameraTest, WithoutGroundTheOffsetStaysZeroUntilALaterCallFindsIt) {
  // The slab lies where the ground would but has another tag, so the measurement must ignore it.
  engine::GameObject& wall = MakeGround("Untagged");
  auto& follow = cameraObject.AddComponent<CameraFollow>();
  follow.offsetDown = 1.0f;
  Step();
  EXPECT_EQ(follow.offset, Vector3(0, 0, 0));

  follow.FollowTarget({3, 0, 4});
  Step(64);
  ExpectNear(cameraObject.GetTransform().Position(), {3, 1, 4}, 1e-3f, "onto the target, raised");

  wall.SetActive(false);
  // The offset is measured from where the camera stands, so it goes back to its start before the
  // second call; the glide then ends at (3, 0 + 10 + 1, 4 - 10).
  cameraObject.GetTransform().SetPosition({0, 10, -10});
  MakeGround();
  follow.FollowTarget({3, 0, 4});
  ExpectNear(follow.offset, {0, 10, -10}, 1e-3f, "measured on the later call");
  Step(64);
  ExpectNear(cameraObject.GetTransform().Position(), {3, 11, -6}, 1e-3f);
}

TEST_F(MapCameraTest, DuringATransferFollowingNeitherMovesNorZooms) {
  MakeGround();
  auto& follow = cameraObject.AddComponent<CameraFollow>();
  follow.zoomOut = 4.0f;
  // Runs a frame before the transfer starts, so that start-up is over and the transfer is what
  // holds the camera.
  Step();
  MakeMap().SetInTransfer(true);
  follow.FollowTarget({6, 0, 8});
  Step(64);
  EXPECT_EQ(cameraObject.GetTransform().Position(), Vector3(0, 10, -10));
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
}

}  // namespace
}  // namespace Kestrolane
