/*
 * Builds the pose on request from the current transforms and settings, and joins or leaves the
 * registry as the component is enabled or disabled.
 */
#include "packages/cameras/VirtualCamera.h"

#include "packages/cameras/CameraRegistry.h"

namespace cameras {

engine::Transform* VirtualCamera::Follow() const {
  engine::GameObject* followed = _follow.Get();
  return followed != nullptr ? &followed->GetTransform() : nullptr;
}

void VirtualCamera::SetFollow(engine::Transform* target) {
  _follow = target != nullptr ? engine::Ref<engine::GameObject>(target->GetGameObject()) : nullptr;
}

CameraPose VirtualCamera::State() const {
  const engine::Transform& own = GetTransform();
  const engine::Transform* followed = Follow();
  // The offset is added unrotated: a target at (1, 2, 0) with offset (0, 0, -10) gives (1, 2,
  // -10). Only the position follows; the rotation stays the camera's own.
  return {followed != nullptr ? followed->Position() + _followOffset : own.Position(), own.Rotation(),
          _orthographicSize};
}

void VirtualCamera::OnEnable() {
  CameraRegistry::Current().Activate(*this);
}

void VirtualCamera::OnDisable() {
  CameraRegistry::Current().Deactivate(*this);
}

}  // namespace cameras
