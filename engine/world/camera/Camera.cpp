/*
 * Keeps the camera's settings and leaves the projection maths to a CameraProjection value, built
 * afresh from the transform, the lens and the screen size for each conversion, so nothing needs
 * refreshing when one of them changes. The constructor and destructor maintain a process-wide list
 * of cameras, which Main searches first. Render counts its calls and fills the target texture, if
 * there is one, from StandInPicture.
 */
#include "engine/world/camera/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/camera/Screen.h"
#include "engine/world/render/RenderTexture.h"
#include "engine/world/render/StandInPicture.h"

namespace engine {
namespace {

// Every camera alive, in order of creation, so that Main() looks at the few cameras rather than at
// every object. Made on first use and never destroyed: a camera may outlive any other static.
std::vector<Camera*>& LiveCameras() {
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

bool CanBeMain(const Camera& camera) {
  // A camera is listed from its constructor on, when it may not have an object yet, so
  // HasGameObject() must be tested before GetGameObject() is called.
  if (!camera.HasGameObject() || !camera.Enabled()) return false;
  const GameObject& object = camera.GetGameObject();
  return object.ActiveInHierarchy() && object.CompareTag(Camera::kMainCameraTag);
}

Camera* FirstMainInHierarchy() {
  for (GameObject* object : GameObject::FindGameObjectsWithTag(Camera::kMainCameraTag)) {
    for (Camera* camera : object->GetComponents<Camera>()) {
      if (camera->Enabled()) return camera;
    }
  }
  return nullptr;
}

}  // namespace

Camera::Camera() {
  LiveCameras().push_back(this);
}

Camera::~Camera() {
  // Main dereferences each listed pointer, so a destroyed camera must leave the list.
  std::erase(LiveCameras(), this);
}

Camera* Camera::Main() {
  Camera* found = nullptr;
  for (Camera* camera : LiveCameras()) {
    if (!CanBeMain(*camera)) continue;
    // A single match is returned without searching the hierarchy. The second match ends the loop,
    // because the list is in creation order and cannot rank them.
    if (found != nullptr) return FirstMainInHierarchy();  // several: the hierarchy's order decides
    found = camera;
  }
  return found;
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
  // Only x and y are scaled from pixels; z is already a depth in world units. On a 1080 by 1920
  // screen, (540, 480, 10) becomes (0.5, 0.25, 10).
  return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::Width()),
                               screen.y / static_cast<float>(Screen::Height()), screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  return Projection().ViewportPointToRay(viewport);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return Projection().ScreenPointToRay(screen);
}

void Camera::Render() {
  ++_renderCount;
  _lastRenderCullingMask = _cullingMask;
  // Without a target the call still counts and records its mask.
  if (!_targetTexture) return;
  RenderTexture& target = *_targetTexture;
  // The picture comes rows from the top; the target keeps rows from the bottom.
  std::vector<uint8_t> picture = StandInPicture::Rgba(target.Width(), target.Height());
  const size_t row = static_cast<size_t>(target.Width()) * 4;
  for (int32_t y = 0; y < target.Height(); ++y) {
    // Reverses the rows: with a height of 3, target row 0 takes picture row 2, row 1 takes row 1
    // and row 2 takes row 0.
    std::copy_n(
        picture.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(target.Height() - 1 - y)),
        row, target.Pixels().begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
  }
}

}  // namespace engine
