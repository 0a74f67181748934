#include "engine/world/camera/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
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

Vector2 Camera::HalfView(float distance) const {
  const float halfHeight =
      _orthographic ? _orthographicSize : std::tan(_fieldOfView * 0.5f * Mathf::kDeg2Rad) * distance;
  return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& pose = GetTransform();
  const Vector3 local = Quaternion::Inverse(pose.Rotation()) * (world - pose.Position());
  const Vector2 half = HalfView(local.z);
  return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  return {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
          viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& pose = GetTransform();
  const Vector2 half = HalfView(viewport.z);
  const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  return pose.Position() + pose.Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                               screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
  if (_orthographic) return Ray(start, GetTransform().Forward());
  return Ray(start, start - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(
      {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height())});
}

}  // namespace engine
