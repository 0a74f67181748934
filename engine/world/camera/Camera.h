#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/world/camera/CameraProjection.h"

namespace engine {

class RenderTexture;

// A view into the world from its object's pose, looking along the object's forward axis, with the
// screen's aspect. Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right,
// their z the distance in front of the camera; screen points are in pixels.
class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera();
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* Main();

  bool Orthographic() const { return _orthographic; }
  void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
  // Half the view's height in world units, for an orthographic camera.
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  // The vertical field of view in degrees, for a perspective camera.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float Aspect() const;
  // The camera's pose, lens and the screen's size, as one value that does the projection maths.
  CameraProjection Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The point at viewport (x, y), `z` in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Rays from the near plane through the point.
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // The render texture the camera draws into; null draws to the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }
  // The layers drawn, one bit each; everything by default.
  int32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(int32_t mask) { _cullingMask = mask; }
  // Draws once, now, into the target texture (the screen has no pixels headless). The headless
  // engine draws the stand-in picture. Counted, with the culling mask of the last render.
  void Render();
  int32_t RenderCount() const { return _renderCount; }
  int32_t LastRenderCullingMask() const { return _lastRenderCullingMask; }

  template <class V>
  void VisitFields(V& v) {
    v("orthographic", _orthographic);
    v("orthographicSize", _orthographicSize);
    v("fieldOfView", _fieldOfView);
    v("nearClipPlane", _nearClipPlane);
  }

 private:
  bool _orthographic = false;
  float _orthographicSize = 5.0f;
  float _fieldOfView = 60.0f;
  float _nearClipPlane = 0.3f;
  std::shared_ptr<RenderTexture> _targetTexture;
  int32_t _cullingMask = -1;
  int32_t _renderCount = 0;
  int32_t _lastRenderCullingMask = 0;
};

}  // namespace engine
