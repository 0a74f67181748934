/*
 * Checks rays, taps and screen projection in a small scene, then overlaps and ray hits between
 * bare collider shapes. The fixture puts the main camera at (0, 10, -10), looking at the origin,
 * where a capsule stands on a slab. Its tests mostly turn a screen point into a ray through the
 * camera and cast that ray in the physics world, so they depend on both agreeing about the scene.
 * The shape test at the end needs no objects or runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/camera/Screen.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/ColliderTapHandler.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "engine/world/physics/SphereCollider.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

// Both a component and a tap handler, so adding it to an object is all the setup a tap needs to
// reach it.
class TapCounter : public Behaviour, public ColliderTapHandler {
 public:
  void OnColliderTap() override { ++taps; }
  int taps = 0;
};

// A perspective main camera looking down at the origin over a ground slab, a player standing on it.
class RaycastTest : public testing::RuntimeTest {
 protected:
  RaycastTest() {
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 10, -10});
    cameraObject.GetTransform().LookAt(Vector3::Zero());
    ground.SetTag("Ground");
    ground.AddComponent<BoxCollider>().SetSize({20, 0.2f, 20});
    // Half the slab's 0.2 thickness below zero, which puts its top face exactly at y = 0, where
    // the centre ray is expected to land.
    ground.GetTransform().SetPosition({0, -0.1f, 0});
    player.SetTag("Player");
    player.AddComponent<CapsuleCollider>().SetCenter({0, 1, 0});
  }

  GameObject& cameraObject = GameObject::Create("Camera");
  GameObject& ground = GameObject::Create("Ground");
  GameObject& player = GameObject::Create("Player");
  Camera& camera = cameraObject.AddComponent<Camera>();
  // Computed from the default resolution, so it is the centre only while a test leaves the screen
  // size alone.
  const Vector2 screenCenter{Screen::kDefaultWidth / 2.0f, Screen::kDefaultHeight / 2.0f};
};

TEST_F(RaycastTest, ScreenPointRayHitsTheNearestColliderWithItsTag) {
  ASSERT_EQ(Camera::Main(), &camera);
  // The centre ray aims at the origin and meets the player's capsule before the ground.
  std::optional<RaycastHit> hit = PhysicsWorld::Current().Raycast(camera.ScreenPointToRay(screenCenter));
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->collider->CompareTag("Player"));
  // The camera is sqrt(10² + 10²), about 14.14, from the origin. A shorter distance shows that the
  // hit came before the ground, and it is also why a ray of length 10 finds nothing further down.
  EXPECT_LT(hit->distance, std::sqrt(200.0f));

  player.SetActive(false);
  hit = PhysicsWorld::Current().Raycast(camera.ScreenPointToRay(screenCenter));
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->collider->CompareTag("Ground"));
  EXPECT_NEAR(hit->point.x, 0.0f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 0.0f, 1e-3f);
  // The length is unlimited unless asked, and a ray pointing away hits nothing.
  EXPECT_FALSE(PhysicsWorld::Current().Raycast(camera.ScreenPointToRay(screenCenter), 10.0f));
  EXPECT_FALSE(PhysicsWorld::Current().Raycast(Ray({0, 5, 0}, Vector3::Up())));
}

TEST_F(RaycastTest, WorldPointsRoundTripThroughTheScreenInBothProjections) {
  // Lies on the slab's top face, away from the player, so the ray through its screen point has to
  // come back to the same x and z.
  const Vector3 point{3, 0, 2};
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera.SetOrthographic(orthographic);
    camera.SetOrthographicSize(8);
    // The z of the result carries the depth, which the way back to a world point needs; the ray
    // below takes only x and y.
    const Vector3 screen = camera.WorldToScreenPoint(point);
    EXPECT_NEAR(camera.ScreenToWorldPoint(screen).x, point.x, 1e-3f);
    EXPECT_NEAR(camera.ScreenToWorldPoint(screen).z, point.z, 1e-3f);
    const std::optional<RaycastHit> hit =
        PhysicsWorld::Current().Raycast(camera.ScreenPointToRay({screen.x, screen.y}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, point.x, 1e-3f);
    EXPECT_NEAR(hit->point.z, point.z, 1e-3f);
  }
  // An orthographic view is 2 × size high whatever the distance.
  const Vector3 top = camera.WorldToViewportPoint(camera.ViewportToWorldPoint({0.5f, 1.0f, 50.0f}));
  EXPECT_NEAR(top.y, 1.0f, 1e-4f);
  // The loop's last pass left the camera orthographic with size 8, so the bottom and top edges are
  // 2 × 8 = 16 apart.
  EXPECT_NEAR(
      (camera.ViewportToWorldPoint({0.5f, 1, 1}) - camera.ViewportToWorldPoint({0.5f, 0, 1})).Magnitude(),
      16.0f, 1e-3f);
}

TEST_F(RaycastTest, ScreenSizeMustBePositive) {
  Screen::SetResolution(0, 100);  // would divide every projection by zero
  // The refused call keeps the former width and logs exactly one error.
  EXPECT_EQ(Screen::Width(), Screen::kDefaultWidth);
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  Screen::SetResolution(1920, 1080);
  // The camera follows the new screen size without being told.
  EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
}

TEST_F(RaycastTest, TapTellsTheNearestObjectsHandlers) {
  TapCounter& onPlayer = player.AddComponent<TapCounter>();
  TapCounter& onGround = ground.AddComponent<TapCounter>();
  // The tap follows the same centre ray as above, so the player is nearest and the ground behind
  // it is not told.
  EXPECT_TRUE(PhysicsWorld::Current().Tap(screenCenter));
  EXPECT_EQ(onPlayer.taps, 1);
  EXPECT_EQ(onGround.taps, 0);
  EXPECT_FALSE(PhysicsWorld::Current().Tap({screenCenter.x, Screen::kDefaultHeight - 1.0f}));  // the sky
  // Tap takes no camera argument: with the main camera's object inactive it reports false and the
  // count stays at 1.
  cameraObject.SetActive(false);
  EXPECT_FALSE(PhysicsWorld::Current().Tap(screenCenter));
  EXPECT_EQ(onPlayer.taps, 1);
}

TEST(ColliderShapeTest, OverlapsAcrossShapeKinds) {
  const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  const Vector3 turnedAxes[3] = {turned * Vector3::Right(), turned * Vector3::Up(),
                                 turned * Vector3::Forward()};
  // The last argument holds half sizes, so the box runs from -1 to 1 on each axis. A sphere of
  // radius 0.5 at x = 1.5 just touches it, and touching counts as overlap.
  const ColliderShape unitBox = ColliderShape::Box({0, 0, 0}, axes, {1, 1, 1});
  struct Case {
    const char* name;
    ColliderShape other;
    bool overlaps;
  };
  // The cases sit just on either side of contact. Turned by 45 degrees, a box reaches 1.414 along
  // x, so from 2.3 its edge comes to 0.886, inside; unturned it reaches 1 and stops at 1.3,
  // outside. The sphere off the corner is 0.707 from the nearest edge, more than its radius of
  // 0.5. The capsules reach down to 0.9 and 1.1, around the box's top at 1.
  const Case cases[] = {
      {"sphere touching a face", ColliderShape::Sphere({1.5f, 0, 0}, 0.5f), true},
      {"sphere off a corner", ColliderShape::Sphere({1.5f, 1.5f, 0}, 0.5f), false},
      {"box corner-on within reach", ColliderShape::Box({2.3f, 0, 0}, turnedAxes, {1, 1, 1}), true},
      {"box face-on past reach", ColliderShape::Box({2.3f, 0, 0}, axes, {1, 1, 1}), false},
      {"capsule lying across the top", ColliderShape::Capsule({-5, 1.4f, 0}, {5, 1.4f, 0}, 0.5f), true},
      {"capsule passing above", ColliderShape::Capsule({-5, 1.6f, 0}, {5, 1.6f, 0}, 0.5f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(unitBox.Overlaps(c.other), c.overlaps);
    // Asked the other way round too, since the answer must not depend on which shape is asked.
    EXPECT_EQ(c.other.Overlaps(unitBox), c.overlaps);
  }
  const ColliderShape capsule = ColliderShape::Capsule({0, -1, 0}, {0, 1, 0}, 0.5f);
  // The nearest points of the two centre lines are (0, 1, 0) and (0.8, 1.5, 0), 0.943 apart,
  // within the radii's sum of 1.
  EXPECT_TRUE(capsule.Overlaps(ColliderShape::Capsule({0.8f, 1.5f, -3}, {0.8f, 1.5f, 3}, 0.5f)));
  EXPECT_FALSE(capsule.Overlaps(ColliderShape::Sphere({0, 2.6f, 0}, 1.0f)));
  // A ray starting inside a shape does not hit it.
  EXPECT_FALSE(unitBox.Raycast(Ray({0, 0, 0}, Vector3::Up())));
  EXPECT_FALSE(capsule.Raycast(Ray({0, 0, 0}, Vector3::Up())));
  // The capsule's top is at 1 + 0.5 = 1.5, so the distance down from 5 is 3.5.
  EXPECT_NEAR(*capsule.Raycast(Ray({0, 5, 0}, Vector3::Down())), 3.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
