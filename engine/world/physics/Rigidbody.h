#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ForceMode {
  Force,    // a push over the physics step: velocity += force / mass * step
  Impulse,  // an instant push: velocity += impulse / mass
};

// A body moved by the physics world while its object is active: each physics step adds gravity
// (when used), slows the velocity by the drag, moves the object and keeps it above the ground plane,
// which stops its fall. A kinematic body is left where the game puts it. A rotation asked for with
// MoveRotation is applied in the next physics step, with the velocity move (kinematic bodies too).
class Rigidbody : public Component {
 public:
  Vector3 Velocity() const { return _velocity; }
  void SetVelocity(Vector3 velocity) { _velocity = velocity; }
  float Mass() const { return _mass; }
  void SetMass(float mass) { _mass = mass; }
  float Drag() const { return _drag; }
  void SetDrag(float drag) { _drag = drag; }
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
  bool IsKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool isKinematic) { _isKinematic = isKinematic; }

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  // The body's rotation: the pending MoveRotation, else its object's.
  Quaternion Rotation() const;
  // Turns the body to `rotation` in the next physics step; a later call in the same step wins.
  void MoveRotation(Quaternion rotation) { _pendingRotation = rotation; }

  template <class V>
  void VisitFields(V& v) {
    v("mass", _mass);
    v("drag", _drag);
    v("useGravity", _useGravity);
    v("isKinematic", _isKinematic);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void Integrate(float deltaTime, Vector3 gravity, float groundHeight);

  Vector3 _velocity;
  std::optional<Quaternion> _pendingRotation;
  float _mass = 1.0f;
  float _drag = 0.0f;
  bool _useGravity = true;
  bool _isKinematic = false;
};

}  // namespace engine
