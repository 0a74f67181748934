/*
 * Forces only change the stored velocity; the object moves in Integrate, which updates the
 * velocity first and then steps the position with the new value. Enabling and disabling add the
 * body to the current physics world and remove it.
 */
#include "engine/world/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (_isKinematic) return;
  const Vector3 change = force / _mass;
  _velocity += mode == ForceMode::Impulse ? change : change * Runtime::Current().GetTime().FixedDeltaTime();
}

Quaternion Rigidbody::Rotation() const {
  return _pendingRotation ? *_pendingRotation : GetTransform().Rotation();
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
  PhysicsWorld::Current().Remove(*this);
}

void Rigidbody::Integrate(float deltaTime, Vector3 gravity, float groundHeight) {
  Transform& transform = GetTransform();
  if (_pendingRotation) {
    transform.SetRotation(*_pendingRotation);
    _pendingRotation.reset();
  }
  if (_isKinematic) return;
  if (_useGravity) _velocity += gravity * deltaTime;
  // The factor stops at zero so strong drag halts the body instead of reversing it: drag 60 at a
  // 0.02 step gives -0.2, taken as 0.
  _velocity *= std::max(0.0f, 1.0f - _drag * deltaTime);
  Vector3 position = transform.Position() + _velocity * deltaTime;
  if (position.y < groundHeight) {
    position.y = groundHeight;
    _velocity.y = std::max(0.0f, _velocity.y);
  }
  transform.SetPosition(position);
}

}  // namespace engine
