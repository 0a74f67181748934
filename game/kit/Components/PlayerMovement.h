#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/kit/Components/PlayerAnimations.h"
#include "packages/joystick/Joystick.h"

namespace Kestrolane {

// The kit figure's mover: each physics step the joystick's tilt, read as a direction over the
// floor (x, z), sets the body's velocity and turns it toward that direction by a limited angle.
class PlayerMovement : public engine::Behaviour {
 public:
  enum class MovementType : int32_t { MoveAndRotate = 0, RotateAndMove = 1 };
  friend constexpr std::array<MovementType, 2> EnumValues(MovementType) {
    return {MovementType::MoveAndRotate, MovementType::RotateAndMove};
  }

  // The scene's first joystick.
  void TryFindJoystick();
  // Moves along `direction` and turns toward it.
  void MoveAndRotate(engine::Vector3 direction, float speedMultiplier);
  // Moves along the body's facing and turns toward `direction`.
  void RotateAndMove(engine::Vector3 direction, float speedMultiplier);

  engine::Ref<joystick::Joystick> _joystick;
  MovementType _movementType = MovementType::MoveAndRotate;
  float _movementSpeed = 10.0f;
  // Degrees per physics step.
  float _rotationSpeed = 6.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_joystick", _joystick);
    v("_movementType", _movementType);
    v("_movementSpeed", _movementSpeed);
    v("_rotationSpeed", _rotationSpeed);
  }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void TurnToward(engine::Rigidbody& body, engine::Vector3 direction) const;

  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<PlayerAnimations> _playerAnimations;
};

}  // namespace Kestrolane
