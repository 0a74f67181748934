#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// A camera that follows its target on the chosen axes each physics step, moving and turning at
// limited speeds. With a pivot it moves the pivot and keeps its own place under it at the offset.
class PlayerCamera : public engine::Behaviour {
 public:
  // Target = the object tagged "Player".
  void TryFindPlayer();
  // _pivot = the root of its own hierarchy.
  void TryFindPivot();

  engine::Ref<engine::GameObject> Target;
  engine::Vector3 Offset;
  engine::Ref<engine::GameObject> _pivot;
  // Units per second.
  float _movementSpeed = 0.0f;
  bool _followPositionX = false;
  bool _followPositionY = false;
  bool _followPositionZ = false;
  // Degrees per physics step.
  float _rotationSpeed = 0.0f;
  bool _followRotationX = false;
  bool _followRotationY = false;
  bool _followRotationZ = false;

  template <class V>
  void VisitFields(V& v) {
    v("Target", Target);
    v("Offset", Offset);
    v("_pivot", _pivot);
    v("_movementSpeed", _movementSpeed);
    v("_followPositionX", _followPositionX);
    v("_followPositionY", _followPositionY);
    v("_followPositionZ", _followPositionZ);
    v("_rotationSpeed", _rotationSpeed);
    v("_followRotationX", _followRotationX);
    v("_followRotationY", _followRotationY);
    v("_followRotationZ", _followRotationZ);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Ref<engine::GameObject> _mainTransform;
};

}  // namespace Kestrolane
