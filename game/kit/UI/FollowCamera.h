#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// A billboard: each frame it faces the way the main camera looks.
class FollowCamera : public engine::Behaviour {
 public:
  void LookAtCamera();

  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Awake() override;
  void Update() override { LookAtCamera(); }

 private:
  engine::Ref<engine::GameObject> _camera;
};

}  // namespace Kestrolane
