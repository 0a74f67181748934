/*
 * Holds the runtime's active cameras and picks the live one by a fresh scan, so a changed priority
 * counts from the next call.
 */
#include "packages/cameras/CameraRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "packages/cameras/VirtualCamera.h"

namespace cameras {

CameraRegistry& CameraRegistry::Current() {
  return engine::Runtime::Current().Statics<CameraRegistry>();
}

VirtualCamera* CameraRegistry::Live() const {
  VirtualCamera* live = nullptr;
  for (const engine::Ref<VirtualCamera>& active : _active) {
    VirtualCamera* camera = active.Get();
    // The >= lets the later of equals win: priorities 10, 20, 20 give the third.
    if (camera != nullptr && (live == nullptr || camera->Priority() >= live->Priority())) live = camera;
  }
  return live;
}

void CameraRegistry::Activate(VirtualCamera& camera) {
  // Prevents duplicates and moves a reactivated camera to the end.
  Deactivate(camera);
  _active.emplace_back(camera);
}

void CameraRegistry::Deactivate(VirtualCamera& camera) {
  std::erase(_active, engine::Ref<VirtualCamera>(camera));
}

}  // namespace cameras
