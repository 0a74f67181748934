#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The projection of a camera onto a screen of whole pixels, as a value: the Camera component reads
// its transform and settings into one when it projects. The camera looks along its forward axis
// (+Z), with +X to the right and +Y up in the picture.
//
// Viewport coordinates run from (0, 0) at the lower-left to (1, 1) at the upper-right of the picture;
// screen coordinates are pixels from the lower-left. The third component of a projected point is its
// depth along the view axis in world units (negative behind the camera).
struct CameraProjection {
  Vector3 position;
  Quaternion rotation;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the picture's height in world units
  float fieldOfView = 60.0f;      // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int32_t pixelWidth = 1;
  int32_t pixelHeight = 1;

  float Aspect() const { return static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector2 viewport, float depth) const;

  // The ray from the near plane through the point: parallel to the view axis for an orthographic
  // camera, from the camera's eye outwards for a perspective one.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

 private:
  // Half the picture's extent per unit of depth (perspective) or in world units (orthographic).
  Vector2 HalfExtent() const;
};

}  // namespace engine
