/*
 * Each frame the hook added on enable asks the registry for the live camera and writes one pose to
 * the transform and the lens. A change of camera freezes the shown pose as the start of a blend,
 * and later frames add scaled time until the duration is reached. The pose is read back from the
 * transform, so the blend starts wherever that object stands at the switch.
 */
#include "packages/cameras/CameraBrain.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/world/camera/Camera.h"
#include "packages/cameras/CameraRegistry.h"

namespace cameras {
namespace {

float EaseInOut(float t) {
  return t * t * (3.0f - 2.0f * t);
}

CameraPose Interpolate(const CameraPose& from, const CameraPose& to, float weight) {
  return {engine::Vector3::LerpUnclamped(from.position, to.position, weight),
          engine::Quaternion::Slerp(from.rotation, to.rotation, weight),
          engine::Mathf::LerpUnclamped(from.orthographicSize, to.orthographicSize, weight)};
}

}  // namespace

float CameraBrain::BlendProgress() const {
  if (!_blending) return 1.0f;
  return std::min(1.0f, static_cast<float>(_blendElapsed / _blendDuration));
}

void CameraBrain::OnEnable() {
  _hook = engine::Runtime::Current().Hooks().Add(engine::FrameStep::CameraBrain, [this] { Step(); });
}

void CameraBrain::OnDisable() {
  engine::Runtime::Current().Hooks().Remove(_hook);
}

void CameraBrain::Step() {
  VirtualCamera* live = CameraRegistry::Current().Live();
  if (live == nullptr) {
    // Once forgotten, even the same camera counts as new when it returns, and is blended to.
    _live.Reset();
    _blending = false;
    return;
  }
  if (live != _live.Get()) {
    _live = live;
    _blending = _hasShown && _defaultBlend > 0.0f;
    if (_blending) {
      // From what is on screen now, which may be the middle of another blend.
      const engine::Transform& shown = GetTransform();
      _from = {shown.Position(), shown.Rotation(), _shownSize};
      _blendDuration = _defaultBlend;
      // The switch frame adds no time, so it shows the starting pose once more.
      _blendElapsed = 0.0;
    }
  } else if (_blending) {
    _blendElapsed += engine::Runtime::Current().GetTime().DeltaTime();
    _blending = _blendElapsed < _blendDuration;
  }
  // Read anew each frame, so a blend ends on a moving camera without a jump.
  const CameraPose target = live->State();
  Show(_blending ? Interpolate(_from, target, EaseInOut(BlendProgress())) : target);
}

void CameraBrain::Show(const CameraPose& pose) {
  engine::Transform& transform = GetTransform();
  transform.SetPosition(pose.position);
  transform.SetRotation(pose.rotation);
  _shownSize = pose.orthographicSize;
  _hasShown = true;
  if (_lens) {
    _lens(pose.orthographicSize);
  } else if (engine::Camera* camera = GetGameObject().GetComponent<engine::Camera>()) {
    camera->SetOrthographicSize(pose.orthographicSize);
  }
}

}  // namespace cameras
