#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Player/MovementOptions.h"
#include "game/Player/Mover.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableVector2.h"

namespace Kestrolane {

class Player;

// The player's walker. Each frame with input ("input_enable" on and a non-zero "input_move") the
// stick turns into a heading relative to the camera's yaw: the body turns towards it smoothly while
// the step already follows it. It reports every start, stop and change of the carried state once,
// and its navigation agent follows the figure after all updates.
class PlayerMover : public Mover {
 public:
  void AddMoved(const engine::Action<bool>& handler) override { Moved += handler; }
  void RemoveMoved(const engine::Action<bool>& handler) override { Moved -= handler; }
  void AddStoped(const engine::Action<bool>& handler) override { Stoped += handler; }
  void RemoveStoped(const engine::Action<bool>& handler) override { Stoped -= handler; }

  void Move() override;

  // The base speed (the speed upgrade's value); a running boost multiplies it again.
  void ChangeSpeedValue(float value);
  // Multiplies the speed by `multiplier`, up to the game's maximum; only while boosted.
  void ApplySpeedBoost(float multiplier);
  // Back to the base speed when not boosted.
  void ChangeSpeedDefault();
  // Development builds only: the speed up or down by 0.5, within 0 to 10.
  void AddSpeed();
  void ReduceSpeed();
  // Development builds only: key S sets the speed to 7, D adds 100000 money, F adds 10 gems.
  void Cheat();

  // The base speed last set, without boost.
  float CurrentSpeed() const { return _currentSpeed; }

  engine::Event<bool> Moved;
  engine::Event<bool> Stoped;
  // Speed setter others raise; this walker listens while enabled.
  engine::Event<float> ChangeSpeed;
  bool IsSpeedBoosted = false;
  // Editor field.
  MovementOptions Options;

  template <class V>
  void VisitFields(V& v) {
    v("Options", Options);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  bool IsInputValid() const;
  bool IsEmptyHand() const;
  void ReportMoving();
  void ReportStop();

  engine::Ref<engine::NavMeshAgent> _agent;
  engine::Ref<Player> _player;
  engine::Ref<engine::GameObject> cameraTransform;
  float _rotationVelocity = 0.0f;
  float _targetRotation = 0.0f;
  bool _isMoveFirst = false;
  float _currentSpeed = 0.0f;
  float _multiplier = 1.0f;
  bool _moving = false;
  bool _emptyHand = true;
  sharedvars::ScriptableBool* _inputEnable = nullptr;
  sharedvars::ScriptableBool* _sprintInput = nullptr;
  sharedvars::ScriptableVector2* _inputMove = nullptr;
};

}  // namespace Kestrolane
