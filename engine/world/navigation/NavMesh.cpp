/*
 * Ties a walkable surface and a list of agents to one runtime. The constructor hooks MoveAgents
 * into the frame's navigation step; agents add and remove themselves as they are enabled and
 * disabled, and ask the surface for points and paths.
 */
#include "engine/world/navigation/NavMesh.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableRegion.h"

namespace engine {

NavMesh& NavMesh::Current() {
  return Runtime::Current().Statics<NavMesh>();
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                             int32_t /*areaMask*/) {
  const std::optional<Vector3> found = Current().Surface().SamplePosition(sourcePosition, maxDistance);
  hit = found ? NavMeshHit{*found, Vector3::Distance(sourcePosition, *found), true} : NavMeshHit{};
  return hit.hit;
}

NavMesh::NavMesh() : _runtime(Runtime::Current()), _surface(std::make_unique<WalkableRegion>()) {
  _hook = _runtime.Hooks().Add(FrameStep::Navigation, [this] { MoveAgents(); });
}

NavMesh::~NavMesh() {
  // The hook's lambda captures this, so it must not outlive the object.
  _runtime.Hooks().Remove(_hook);
}

void NavMesh::SetSurface(std::unique_ptr<NavigationSurface> surface) {
  // Null falls back to an empty region, so _surface always points to something and Surface() can
  // dereference it.
  _surface = surface ? std::move(surface) : std::make_unique<WalkableRegion>();
}

void NavMesh::Add(NavMeshAgent& agent) {
  // An agent listed twice would move twice in a frame.
  if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
}

void NavMesh::Remove(NavMeshAgent& agent) {
  std::erase(_agents, &agent);
}

void NavMesh::MoveAgents() {
  // Moving runs no game code, so the list cannot change under the loop.
  const float deltaTime = _runtime.GetTime().DeltaTime();
  for (NavMeshAgent* agent : _agents) agent->Move(deltaTime);
}

}  // namespace engine
