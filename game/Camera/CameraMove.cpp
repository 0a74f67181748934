/*
 * Turns a held touch into a slide of the camera over the ground. The first frame of a press stores
 * an anchor; each later frame moves the cached transform against the finger's travel and then
 * makes the finger's position the new anchor. Mouse input shares this path but skips the checks
 * that Update makes first.
 */
#include "game/Camera/CameraMove.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "game/TransferMap/ManagerTransferMap.h"

namespace Kestrolane {
namespace {

// The map's cameras stay still while its transfer into a store runs.
bool InTransfer() {
  const ManagerTransferMap* map = ManagerTransferMap::Instance();
  return map != nullptr && map->InTransfer();
}

}  // namespace

void CameraMove::Awake() {
  _transform = &GetTransform();
}

void CameraMove::Update() {
  if (InTransfer() || !isMoveCamera) return;
  engine::input::Input& input = engine::input::Input::Current();
  if (!input.TouchscreenPresent()) return;
  HandlePointer(input.GetTouchscreen().PrimaryTouch());
}

void CameraMove::HandleEditorInput() {
  HandlePointer(engine::input::Input::Current().Mouse());
}

void CameraMove::HandlePointer(const engine::input::Pointer& pointer) {
  if (!pointer.IsPressed()) {
    isTouching = false;
    return;
  }
  // A press seen for the first time only records where the drag starts.
  if (pointer.WasPressedThisFrame() || !isTouching) {
    touchStartPos = pointer.Position();
    isTouching = true;
    return;
  }
  touchEndPos = pointer.Position();
  MoveCamera();
}

void CameraMove::MoveCamera() {
  const engine::Vector2 delta = touchEndPos - touchStartPos;
  const engine::Vector3 forward = _transform->Forward().Normalized();
  const engine::Vector3 right = _transform->Right().Normalized();
  const float step = dragSpeed * engine::Runtime::Current().GetTime().DeltaTime();
  engine::Vector3 position = _transform->Position();
  // Facing along z with dragSpeed 2 and a 0.02 s frame, step is 0.04, so 10 pixels to the right
  // move x by -0.4. A camera tilted down has a shorter horizontal forward, so vertical drags move
  // it less.
  const float x = position.x - (forward.x * delta.y + right.x * delta.x) * step;
  const float z = position.z - (forward.z * delta.y + right.z * delta.x) * step;
  position.x = x < minPosition.x ? minPosition.x : std::min(x, maxPosition.x);
  position.z = z < minPosition.y ? minPosition.y : std::min(z, maxPosition.y);
  _transform->SetPosition(position);
  // Without the new anchor a resting finger would keep sliding the camera.
  touchStartPos = touchEndPos;
}

}  // namespace Kestrolane
