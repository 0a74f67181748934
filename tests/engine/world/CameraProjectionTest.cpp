#include <gtest/gtest.h>

#include "engine/world/camera/CameraProjection.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A map camera 10 above the ground looking straight down, screen up along +Z; 800 × 600 pixels and
// an orthographic half height of 5, so the picture spans 13.33 × 10 world units.
CameraProjection MapCamera() {
  CameraProjection camera;
  camera.position = {0, 10, 0};
  camera.rotation = Quaternion::LookRotation(Vector3::Down(), Vector3::Forward());
  camera.orthographic = true;
  camera.orthographicSize = 5;
  camera.pixelWidth = 800;
  camera.pixelHeight = 600;
  return camera;
}

TEST(CameraProjection, OrthographicWorldToViewportAndScreenPointToRay) {
  CameraProjection camera = MapCamera();
  ExpectNear(camera.WorldToViewportPoint({0, 0, 0}), {0.5f, 0.5f, 10});
  ExpectNear(camera.WorldToViewportPoint({10.0f / 3.0f, 0, 2.5f}), {0.75f, 0.75f, 10});
  ExpectNear(camera.WorldToViewportPoint({-20.0f / 3.0f, 4, -5}), {0, 0, 6});  // the lower-left corner
  EXPECT_GT(camera.WorldToViewportPoint({7, 0, 0}).x, 1.0f);                   // out of view
  ExpectNear(camera.WorldToScreenPoint({10.0f / 3.0f, 0, 2.5f}), {600, 450, 10});

  // Rays run parallel to the view axis from the near plane.
  Ray ray = camera.ScreenPointToRay({600, 450});
  ExpectNear(ray.direction, Vector3::Down());
  ExpectNear(ray.origin, {10.0f / 3.0f, 10 - camera.nearClipPlane, 2.5f});
  ExpectNear(camera.ScreenPointToRay({400, 300}).GetPoint(10 - camera.nearClipPlane), Vector3::Zero());
}

TEST(CameraProjection, PerspectiveWorldToViewportAndScreenPointToRay) {
  CameraProjection camera;  // at the origin looking along +Z
  camera.fieldOfView = 90;  // one unit up per unit of depth at the picture's top edge
  camera.pixelWidth = 200;
  camera.pixelHeight = 100;
  ExpectNear(camera.WorldToViewportPoint({2, 1, 2}), {0.75f, 0.75f, 2});
  ExpectNear(camera.WorldToViewportPoint({0, 0, 7}), {0.5f, 0.5f, 7});
  ExpectNear(camera.WorldToViewportPoint({-8, -4, 4}), {0, 0, 4});

  Ray ray = camera.ScreenPointToRay({150, 75});
  ExpectNear(ray.direction, Vector3{1, 0.5f, 1}.Normalized());
  ExpectNear(ray.origin, Vector3{1, 0.5f, 1} * camera.nearClipPlane);  // on the near plane
  ExpectNear(ray.GetPoint(3 - ray.origin.Magnitude()), {2, 1, 2});
}

TEST(CameraProjection, ATurnedCameraProjectsAndCastsConsistently) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    CameraProjection camera;
    camera.position = {1, 2, 3};
    camera.rotation = Quaternion::Euler(30, 45, 0);
    camera.orthographic = orthographic;
    camera.pixelWidth = 1080;
    camera.pixelHeight = 1920;
    const Vector3 world{4, -1, 9};
    Vector3 screen = camera.WorldToScreenPoint(world);
    Vector3 viewport = camera.WorldToViewportPoint(world);
    ExpectNear(camera.ViewportToWorldPoint({viewport.x, viewport.y}, viewport.z), world);

    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    Vector3 toPoint = world - ray.origin;
    ExpectNear(Vector3::Cross(toPoint.Normalized(), ray.direction), Vector3::Zero());
    EXPECT_GT(Vector3::Dot(toPoint, ray.direction), 0.0f);
  }
}

}  // namespace
}  // namespace engine
