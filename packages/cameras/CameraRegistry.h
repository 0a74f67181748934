#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace cameras {

class VirtualCamera;

// The active virtual cameras of the run, in order of activation.
class CameraRegistry {
 public:
  static CameraRegistry& Current();

  // The active camera of the highest priority; of equal ones, the one activated last. Null when
  // no camera is active.
  VirtualCamera* Live() const;

 private:
  friend class VirtualCamera;

  void Activate(VirtualCamera& camera);
  void Deactivate(VirtualCamera& camera);

  std::vector<engine::Ref<VirtualCamera>> _active;  // the latest activation last
};

}  // namespace cameras
