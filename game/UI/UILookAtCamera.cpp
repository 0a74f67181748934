/*
 * Takes the main camera once on waking, then turns the object to match that camera's facing.
 */
#include "game/UI/UILookAtCamera.h"

#include "engine/core/GameObject.h"

namespace Kestrolane {

void UILookAtCamera::Awake() {
  _camera = engine::Ref<engine::Camera>(engine::Camera::Main());
  _transform = engine::Ref<engine::GameObject>(GetGameObject());
}

void UILookAtCamera::LookAtCamera() {
  const engine::Camera* camera = _camera.Get();
  engine::GameObject* self = _transform.Get();
  if (camera == nullptr || self == nullptr) return;
  engine::Transform* own = &self->GetTransform();
  const engine::Transform& view = camera->GetGameObject().GetTransform();
  // Aiming along the camera's forward, not at its position, keeps objects parallel to the view
  // plane.
  own->LookAt(own->Position() + view.Forward(), view.Up());
}

}  // namespace Kestrolane
