#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/world/camera/Camera.h"

namespace Kestrolane {

// A billboard: after each frame's updates the object faces the way the main camera faces.
class UILookAtCamera : public engine::Behaviour {
 public:
  void LookAtCamera();

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void LateUpdate() override { LookAtCamera(); }

 private:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::GameObject> _transform;
};

}  // namespace Kestrolane
