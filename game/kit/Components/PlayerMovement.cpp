/*
 * Reads the joystick at each physics step and drives the rigidbody from it, then passes the tilt's
 * length to the animations. The two movement types differ in where the velocity points, along the
 * stick or along the body's facing, and share the same limited turn.
 */
#include "game/kit/Components/PlayerMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void PlayerMovement::Start() {
  // An assigned joystick wins over the search, and the check below reports an error just when both
  // yield nothing.
  if (!_joystick) TryFindJoystick();
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_joystick) log->Error("Player Movement: joystick is null.");
  }
  _rigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  _playerAnimations = engine::Ref<PlayerAnimations>(GetComponent<PlayerAnimations>());
}

void PlayerMovement::TryFindJoystick() {
  for (engine::GameObject* object : engine::Runtime::Current().AllObjects()) {
    if (auto* found = object->GetComponent<joystick::Joystick>()) {
      _joystick = engine::Ref<joystick::Joystick>(found);
      return;
    }
  }
}

void PlayerMovement::FixedUpdate() {
  joystick::Joystick* stick = _joystick.Get();
  engine::Rigidbody* body = _rigidbody.Get();
  if (stick == nullptr || body == nullptr) return;
  const engine::Vector2 tilt = stick->Direction();
  const engine::Vector3 direction{tilt.x, 0.0f, tilt.y};
  const float speedMultiplier = direction.Magnitude();
  if (tilt.x == 0.0f) {
    // A stick held straight up or down stops the body as well.
    body->SetVelocity(engine::Vector3::Zero());
  } else if (_movementType == MovementType::MoveAndRotate) {
    MoveAndRotate(direction, speedMultiplier);
  } else {
    RotateAndMove(direction, speedMultiplier);
  }
  if (PlayerAnimations* animations = _playerAnimations.Get()) animations->UpdateAnimator(speedMultiplier);
}

void PlayerMovement::MoveAndRotate(engine::Vector3 direction, float speedMultiplier) {
  engine::Rigidbody* body = _rigidbody.Get();
  if (body == nullptr) return;
  // The direction still carries the tilt's length, so speed grows with its square: a sideways tilt
  // of 0.5 at speed 10 gives 10 * 0.5 * 0.5 = 2.5.
  body->SetVelocity(direction * _movementSpeed * speedMultiplier);
  TurnToward(*body, direction);
}

void PlayerMovement::RotateAndMove(engine::Vector3 direction, float speedMultiplier) {
  engine::Rigidbody* body = _rigidbody.Get();
  if (body == nullptr) return;
  // Forward has length 1, so speed is linear in the tilt: 0.5 at speed 10 gives 5. The facing is
  // read before the turn is requested.
  body->SetVelocity(body->Rotation() * engine::Vector3::Forward() * _movementSpeed * speedMultiplier);
  TurnToward(*body, direction);
}

void PlayerMovement::TurnToward(engine::Rigidbody& body, engine::Vector3 direction) const {
  // The direction must not be zero, as it would give no heading; FixedUpdate ensures this by
  // coming here with a nonzero tilt.x.
  const engine::Quaternion look = engine::Quaternion::LookRotation(direction);
  // At 6 degrees per step, a quarter turn takes 15 steps.
  body.MoveRotation(engine::Quaternion::RotateTowards(body.Rotation(), look, _rotationSpeed));
}

}  // namespace Kestrolane
