#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Player/Mover.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

class ITarget;
class StaffMovement;

// A staff member's walker. It takes the first free staff point of each station its behaviour
// announces, walks there on the navigation surface, turns to the point's facing and reports the
// arrival `_rotationDuration` seconds after it first comes within 0.1 of the point. Staff never
// occupy their points, so staff heading for one station share its first point. Its speed is set
// through ChangeSpeed, which it follows while enabled.
class StaffMover : public Mover {
 public:
  // The arrival distance.
  static constexpr float kRemainingDistance = 0.1f;

  void AddMoved(const engine::Action<bool>& handler) override { Moved += handler; }
  void RemoveMoved(const engine::Action<bool>& handler) override { Moved -= handler; }
  void AddStoped(const engine::Action<bool>& handler) override { Stoped += handler; }
  void RemoveStoped(const engine::Action<bool>& handler) override { Stoped -= handler; }
  // Walks on towards the point when the agent is enabled and on the surface.
  void Move() override;

  // Sets the point directly.
  void SetTarget(StaffTargetPoint* point) { _point = point; }
  StaffTargetPoint* Point() const { return _point.Get(); }
  // A walk is under way whose arrival has not been reported.
  bool IsMoving() const { return _isMove; }
  // Sets the navigation agent's speed.
  void ChangeSpeedValue(float value);

  engine::Event<bool> Moved;
  engine::Event<bool> Stoped;
  // Raised with a speed by the staff upgrades.
  engine::Event<float> ChangeSpeed;

  // Editor fields.
  float _rotationDuration = 0.0f;
  engine::Ref<StaffTargetPoint> _point;

  template <class V>
  void VisitFields(V& v) {
    v("_rotationDuration", _rotationDuration);
    v("_point", _point);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Frees the held point and takes the first free staff point of `target`.
  void ChooseTarget(ITarget* target);
  // Turns to the point, reports standing and, once per walk, the arrival after the turn.
  void Stop();
  bool EmptyHand() const;

  engine::Ref<engine::NavMeshAgent> _agent;
  engine::Ref<StaffMovement> staffMovement;
  bool _isMove = false;
  tween::Tween tween;
};

}  // namespace Kestrolane
