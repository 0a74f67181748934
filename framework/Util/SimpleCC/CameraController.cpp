/*
 * Resolves keys to camera poses and curves and applies them to the main camera. CameraMoveTo
 * checks everything up front and then starts CoMoveTo, which blends frame by frame;
 * CameraMoveToImmediate sets the pose in one step. Both go through _coMoveTo, the slot for the
 * timed move, so that two moves do not compete for the camera.
 */
#include "framework/Util/SimpleCC/CameraController.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/world/camera/Camera.h"
#include "framework/Util/RoutineSlot.h"

namespace Velmorant::Util::SimpleCC {

namespace {

engine::Log& Log() {
  return engine::Runtime::Current().GetLog();
}

}  // namespace

// The tables hold copies, so lists handed to the setters after this point do not reach the
// lookups.
void CameraController::Awake() {
  for (const CameraData& info : _cameraInfos) _cameraInfoSet.insert_or_assign(info.Key, info);
  for (const CurveData& curve : _curveInfos) _curveInfoSet.insert_or_assign(curve.Key, curve);
}

// Points into the table itself; null means the key is unknown.
const CameraController::CameraData* CameraController::GetCameraInfo(const std::string& key) const {
  const auto found = _cameraInfoSet.find(key);
  return found == _cameraInfoSet.end() ? nullptr : &found->second;
}

const CameraController::CurveData* CameraController::GetCurve(const std::string& type) const {
  const auto found = _curveInfoSet.find(type);
  return found == _curveInfoSet.end() ? nullptr : &found->second;
}

void CameraController::CameraMoveTo(const std::string& cameraKey, const std::string& curveType,
                                    float duration) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const CameraData* entry = GetCameraInfo(cameraKey);
  if (entry == nullptr) {
    return Log().Error(
        "[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: " + cameraKey);
  }
  engine::Ref<engine::GameObject> pose = entry->Transform;
  float fieldOfView = camera->FieldOfView();
  // A CameraInfo takes precedence over the entry's Transform and brings its own field of view.
  // Without one the camera's current value is the goal, so the zoom stays as it is.
  if (CameraInfo* info = entry->InfoCollector.Get()) {
    pose = &info->GetGameObject();
    fieldOfView = info->FieldOfView();
  }
  if (!pose) {
    return Log().Error(
        "[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: " +
        cameraKey);
  }
  const CurveData* curve = GetCurve(curveType);
  // An entry whose HasCurve is false counts as missing too.
  if (curve == nullptr || !curve->HasCurve) {
    Log().Error(
        "[SimpleCameraController.CameraMoveTo] 해당 키 의 커브 정보를 찾을 수 없습니다. 카메라를 즉시 "
        "이동시킵니다. "
        "curve: " +
        curveType);
    return CameraMoveToImmediate(cameraKey);
  }
  RoutineSlot::Swap(*this, _coMoveTo, CoMoveTo(pose, curve->Curve, fieldOfView, duration));
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine CameraController::CoMoveTo(engine::Ref<engine::GameObject> pose, engine::AnimationCurve curve,
                                           float fieldOfView, float duration) {
  engine::Ref<engine::Camera> camera(engine::Camera::Main());
  engine::Transform& moved = camera->GetTransform();
  const engine::Vector3 startPosition = moved.Position();
  const engine::Quaternion startRotation = moved.Rotation();
  const float startFieldOfView = camera->FieldOfView();
  // The goal is read once, so a pose object that moves during the blend is not followed.
  const engine::Vector3 endPosition = pose->GetTransform().Position();
  const engine::Quaternion endRotation = pose->GetTransform().Rotation();
  float timer = 0;
  // A duration of zero or less skips the loop: nothing is divided by zero and the end pose is set
  // at once.
  while (timer < duration) {
    // The camera may be gone after a frame's wait, so it is tested again before each use.
    if (!camera) co_return;
    // With a duration of 2 and a timer of 0.5 the ratio is 0.25. Position and rotation follow the
    // curve's value there, but the field of view follows the ratio: from 60 to 40 it stands at 55.
    const float ratio = timer / duration;
    const float c = engine::Mathf::Clamp01(curve.Evaluate(ratio));
    camera->GetTransform().SetPosition(startPosition + (endPosition - startPosition) * c);
    camera->GetTransform().SetRotation(engine::Quaternion::Lerp(startRotation, endRotation, c));
    camera->SetFieldOfView(startFieldOfView + (fieldOfView - startFieldOfView) * ratio);
    co_await engine::WaitForNextFrame();
    timer += engine::Runtime::Current().GetTime().DeltaTime();
  }
  if (!camera) co_return;
  // Sets the exact goal, which the last blended frame falls short of.
  camera->GetTransform().SetPosition(endPosition);
  camera->GetTransform().SetRotation(endRotation);
  camera->SetFieldOfView(fieldOfView);
  _coMoveTo = engine::RoutineHandle();
}

void CameraController::CameraMoveToImmediate(const std::string& cameraKey) {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const CameraData* entry = GetCameraInfo(cameraKey);
  if (entry == nullptr) {
    return Log().Error(
        "[Marrowfen.SimpleCameraController.CameraMoveToImmediate] 해당 키 의 카메라 정보를 찾을 수 "
        "없습니다. " +
        cameraKey);
  }
  // Released before the camera is placed, since a timed move still running would write over this
  // pose on its next frame.
  RoutineSlot::Release(this, _coMoveTo);
  CameraInfo* info = entry->InfoCollector.Get();
  // Same precedence as in CameraMoveTo, but an entry with neither source returns without a log.
  engine::GameObject* pose = info != nullptr ? &info->GetGameObject() : entry->Transform.Get();
  if (pose == nullptr) return;
  camera->GetTransform().SetPosition(pose->GetTransform().Position());
  camera->GetTransform().SetRotation(pose->GetTransform().Rotation());
  if (info != nullptr) camera->SetFieldOfView(info->FieldOfView());
}

}  // namespace Velmorant::Util::SimpleCC
