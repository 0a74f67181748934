#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// Walks its object over the runtime's navigation surface at a constant speed, along the path to its
// destination, at the frame's navigation step (after LateUpdate). It is on the surface once placed:
// when it becomes enabled on an active object within kPlacementDistance of a walkable point (it is
// moved onto it), or by Warp. Disabling takes it off the surface and drops its path, so disable →
// move → enable places it anew.
class NavMeshAgent : public Behaviour {
 public:
  // How far from its position an agent looks for the surface when it is placed.
  static constexpr float kPlacementDistance = 1.0f;

  bool IsOnNavMesh() const { return _onNavMesh; }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // The agent stops this far before its destination.
  float StoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float distance) { _stoppingDistance = distance; }

  // Plans a path to the walkable point nearest `target`. Refused with an error log, returning false,
  // when the agent is not on the surface.
  bool SetDestination(Vector3 target);
  // The end of the current path; the agent's position without one.
  Vector3 Destination() const;
  bool HasPath() const { return !_corners.empty(); }
  // Paths are planned inside SetDestination, so none is ever pending.
  bool PathPending() const { return false; }
  // Along the path from the agent to its destination; 0 without a path.
  float RemainingDistance() const;
  void ResetPath();

  // Moves the agent at once to the walkable point within kPlacementDistance of `position`, dropping
  // its path. False, leaving it where it was, when there is none or the agent is disabled.
  bool Warp(Vector3 position);
  // The agent's simulated position, which is its object's. Setting it moves the agent to the
  // walkable point nearest `position` and keeps its path.
  Vector3 NextPosition() const;
  void SetNextPosition(Vector3 position);

  template <class V>
  void VisitFields(V& v) {
    v("speed", _speed);
    v("stoppingDistance", _stoppingDistance);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;

  // Moves along the path by up to speed × deltaTime, stopping at the stopping distance.
  void Move(float deltaTime);
  bool Place(Vector3 position);

  float _speed = 3.5f;
  float _stoppingDistance = 0.0f;
  bool _onNavMesh = false;
  std::vector<Vector3> _corners;  // from where the path was planned to the destination
  size_t _nextCorner = 0;
};

}  // namespace engine
