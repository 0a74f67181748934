/*
 * Moves the camera to a target plus an offset and changes its zoom while following. The offset is
 * preset or measured from the ground at the screen centre, and FollowTarget tries again as long as
 * it is near zero. ReturnFollow restores the size that Start stored, so Start has to run first.
 */
#include "game/Camera/CameraFollow.h"

#include <optional>

#include "engine/world/camera/Screen.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/PhysicsWorld.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {
namespace {

// Compared with a squared length, so it stands for a length of about 1e-5, in line with
// `kZeroOffsetLength`.
constexpr float kUnmeasuredSqrLength = 9.9999994e-11f;
constexpr float kZeroOffsetLength = 1e-5f;

bool InTransfer() {
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  return map != nullptr && map->InTransfer();
}

}  // namespace

void CameraFollow::Start() {
  mainCamera = GetGameObject().GetComponent<engine::Camera>();
  if (engine::Camera* camera = mainCamera.Get()) sizeOrthorDefault = camera->OrthographicSize();
  if (offset.SqrMagnitude() < kUnmeasuredSqrLength) MeasureOffset();
}

void CameraFollow::MeasureOffset() {
  engine::Camera* camera = mainCamera.Get();
  if (camera == nullptr) return;
  const engine::Vector2 centre(static_cast<float>(engine::Screen::Width() / 2),
                               static_cast<float>(engine::Screen::Height() / 2));
  const std::optional<engine::RaycastHit> hit =
      engine::PhysicsWorld::Current().Raycast(camera->ScreenPointToRay(centre));
  // When something other than ground is hit, the offset stays as it was and the next FollowTarget
  // measures again.
  if (!hit || hit->collider == nullptr || !hit->collider->GetGameObject().CompareTag("Ground")) return;
  offset = camera->GetTransform().Position() - hit->point;
}

void CameraFollow::FollowTarget(engine::Vector3 target) {
  if (InTransfer()) return;
  if (offset.SqrMagnitude() < kUnmeasuredSqrLength) MeasureOffset();
  const engine::Vector3 position = offset.Magnitude() > kZeroOffsetLength ? target + offset : target;
  tween::Move(GetTransform(), position + engine::Vector3(0.0f, offsetDown, 0.0f), moveDuration);
  // A positive `zoomOut` makes the size smaller: a default of 10 and a `zoomOut` of 2 give 8,
  // which shows less of the scene.
  ZoomTo(sizeOrthorDefault - zoomOut);
}

void CameraFollow::ReturnFollow() {
  ZoomTo(sizeOrthorDefault);
}

void CameraFollow::ZoomTo(float size) {
  engine::Camera* camera = mainCamera.Get();
  if (camera == nullptr) return;
  // The tween outlives this call, so its getter and setter share a Ref and do nothing to a camera
  // that is gone.
  engine::Ref<engine::Camera> lens(camera);
  tween::To(engine::Func<float>([lens] { return lens ? lens->OrthographicSize() : 0.0f; }),
            engine::Action<float>([lens](float value) {
              if (engine::Camera* live = lens.Get()) live->SetOrthographicSize(value);
            }),
            size, moveDuration, camera);
}

}  // namespace Kestrolane
