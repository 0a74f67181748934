/*
 * Places an agent on the navigation surface, plans its path and walks it there. OnEnable registers
 * the agent with NavMesh, whose navigation step then calls Move; OnDisable undoes both
 * registration and placement. The path is _corners plus _nextCorner, the index of the corner being
 * walked to, and the position itself lives only in the object's transform.
 */
#include "engine/world/navigation/NavMeshAgent.h"

#include <algorithm>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/world/navigation/NavMesh.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!_onNavMesh) {
    Runtime::Current().GetLog().Error("SetDestination on \"" + Name() +
                                      "\": the agent is not active on a navigation surface");
    return false;
  }
  if (!NavMesh::Current().Surface().FindPath(NextPosition(), target, _corners)) return false;
  // Corner 0 is the position the path was planned from, so walking starts towards corner 1.
  _nextCorner = 1;
  return true;
}

Vector3 NavMeshAgent::Destination() const {
  return _corners.empty() ? NextPosition() : _corners.back();
}

float NavMeshAgent::RemainingDistance() const {
  if (_corners.empty()) return 0.0f;
  float distance = 0.0f;
  Vector3 from = NextPosition();
  for (size_t i = _nextCorner; i < _corners.size(); ++i) {
    distance += Vector3::Distance(from, _corners[i]);
    from = _corners[i];
  }
  return distance;
}

void NavMeshAgent::ResetPath() {
  _corners.clear();
  _nextCorner = 0;
}

bool NavMeshAgent::Warp(Vector3 position) {
  if (!IsActiveAndEnabled()) return false;
  return Place(position);
}

Vector3 NavMeshAgent::NextPosition() const {
  return GetTransform().Position();
}

void NavMeshAgent::SetNextPosition(Vector3 position) {
  if (!_onNavMesh) return;
  // The infinite range means that only a surface with no walkable point leaves the agent where it
  // is.
  const std::optional<Vector3> walkable =
      NavMesh::Current().Surface().SamplePosition(position, std::numeric_limits<float>::infinity());
  if (walkable) GetTransform().SetPosition(*walkable);
}

void NavMeshAgent::OnEnable() {
  NavMesh::Current().Add(*this);
  Place(NextPosition());
}

void NavMeshAgent::OnDisable() {
  NavMesh::Current().Remove(*this);
  _onNavMesh = false;
  ResetPath();
}

bool NavMeshAgent::Place(Vector3 position) {
  const std::optional<Vector3> walkable =
      NavMesh::Current().Surface().SamplePosition(position, kPlacementDistance);
  if (!walkable) return false;
  GetTransform().SetPosition(*walkable);
  _onNavMesh = true;
  // The old corners led from the previous position, so a placed agent starts without a path.
  ResetPath();
  return true;
}

void NavMeshAgent::Move(float deltaTime) {
  if (!_onNavMesh || _corners.empty()) return;
  const float remaining = RemainingDistance();
  // The step ends at the stopping distance even when speed allows more: at speed 3.5 over 0.1 s
  // the agent could go 0.35, but with 0.5 remaining and a stopping distance of 0.3 it goes 0.2.
  float budget = std::min(_speed * deltaTime, remaining - _stoppingDistance);
  if (budget <= 0.0f) return;
  Vector3 position = NextPosition();
  while (budget > 0.0f && _nextCorner < _corners.size()) {
    const Vector3 corner = _corners[_nextCorner];
    const float toCorner = Vector3::Distance(position, corner);
    if (toCorner > budget) {
      position = Vector3::MoveTowards(position, corner, budget);
      break;
    }
    // The corner is within reach: step onto it and spend what is left of the budget on the next
    // leg, so one frame can pass several corners.
    position = corner;
    budget -= toCorner;
    // The index stays on the last corner after arrival. The path is kept, so an agent moved away
    // by SetNextPosition walks back to its destination.
    if (_nextCorner + 1 < _corners.size())
      ++_nextCorner;
    else
      break;
  }
  GetTransform().SetPosition(position);
}

}  // namespace engine
