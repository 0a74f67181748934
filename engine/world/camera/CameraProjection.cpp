/*
 * Converts between world, viewport and pixel coordinates by way of the camera's local space, where
 * z is the depth. HalfExtent sets the scale in both directions, and the screen versions only add
 * the step between pixels and viewport fractions.
 */
#include "engine/world/camera/CameraProjection.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector2 CameraProjection::HalfExtent() const {
  // A 60 degree field of view gives tan(30 degrees), about 0.577 per unit of depth, which callers
  // multiply by the depth; an orthographic size is used unscaled.
  float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::kDeg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
  Vector3 local = Quaternion::Inverse(rotation) * (world - position);
  Vector2 half = HalfExtent();
  if (!orthographic) half *= local.z;
  // With an orthographic size of 5, a local y of 2.5 gives 0.5 + 0.5 * 2.5 / 5 = 0.75.
  return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 CameraProjection::WorldToScreenPoint(Vector3 world) const {
  Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * static_cast<float>(pixelWidth), viewport.y * static_cast<float>(pixelHeight),
          viewport.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector2 viewport, float depth) const {
  Vector2 half = HalfExtent();
  if (!orthographic) half *= depth;
  Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, depth};
  return position + rotation * local;
}

Ray CameraProjection::ViewportPointToRay(Vector2 viewport) const {
  Vector3 origin = ViewportToWorldPoint(viewport, nearClipPlane);
  // The point at depth 1 minus the eye has a length of 1 along the view axis, so off-centre it is
  // longer than a unit vector.
  Vector3 direction =
      orthographic ? rotation * Vector3::Forward() : ViewportToWorldPoint(viewport, 1.0f) - position;
  return {origin, direction};
}

Ray CameraProjection::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(pixelWidth), screen.y / static_cast<float>(pixelHeight)});
}

}  // namespace engine
