/*
 * Copies the main camera's forward direction instead of aiming at its position, so all such
 * objects stand parallel to one another.
 */
#include "game/kit/UI/FollowCamera.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void FollowCamera::Awake() {
  // The camera is looked up only here: one that becomes the main camera later is not followed, and
  // without one the object keeps its rotation.
  if (engine::Camera* camera = engine::Camera::Main()) {
    _camera = engine::Ref<engine::GameObject>(camera->GetGameObject());
  } else if (engine::Log* log = SetupCheck::Log()) {
    log->Error("FollowCamera: can't find camera. Are you sure the camera has a MainCamera tag?");
  }
}

void FollowCamera::LookAtCamera() {
  engine::GameObject* camera = _camera.Get();
  if (camera == nullptr) return;
  GetTransform().SetRotation(
      engine::Quaternion::LookRotation(camera->GetTransform().Forward(), engine::Vector3::Up()));
}

}  // namespace Kestrolane
