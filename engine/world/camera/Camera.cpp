#include "engine/world/camera/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/world/camera/Screen.h"

namespace engine {

Camera* Camera::Main() {
  for (GameObject* object : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->Enabled()) return camera;
    }
  }
  return nullptr;
}

float Camera::Aspect() const {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

CameraProjection Camera::Projection() const {
  CameraProjection projection;
  projection.position = GetTransform().Position();
  projection.rotation = GetTransform().Rotation();
  projection.orthographic = _orthographic;
  projection.orthographicSize = _orthographicSize;
  projection.fieldOfView = _fieldOfView;
  projection.nearClipPlane = _nearClipPlane;
  projection.pixelWidth = Screen::Width();
  projection.pixelHeight = Screen::Height();
  return projection;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return Projection().WorldToViewportPoint(world);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return Projection().WorldToScreenPoint(world);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return Projection().ViewportToWorldPoint({viewport.x, viewport.y}, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                               screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  return Projection().ViewportPointToRay(viewport);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return Projection().ScreenPointToRay(screen);
}

}  // namespace engine
