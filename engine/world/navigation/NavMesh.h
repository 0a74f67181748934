#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/world/navigation/NavMeshHit.h"
#include "engine/world/navigation/NavigationSurface.h"

namespace engine {

class NavMeshAgent;
class Runtime;

// The runtime's navigation: its walkable surface (an empty WalkableRegion until one is set) and the
// enabled agents, which it moves at the frame's navigation step.
class NavMesh {
 public:
  static constexpr int32_t kAllAreas = -1;

  // The navigation of the live runtime, made on first use.
  static NavMesh& Current();
  // The walkable point nearest `sourcePosition` within `maxDistance`; false, with hit.hit false,
  // when there is none. The stand-in surface has one area: every mask samples it.
  static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask);

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  const NavigationSurface& Surface() const { return *_surface; }
  // Agents already placed keep their positions and paths; they use the new surface from their
  // next placement or destination.
  void SetSurface(std::unique_ptr<NavigationSurface> surface);

 private:
  friend class NavMeshAgent;

  void Add(NavMeshAgent& agent);
  void Remove(NavMeshAgent& agent);
  void MoveAgents();

  Runtime& _runtime;
  FrameHooks::Id _hook;
  std::unique_ptr<NavigationSurface> _surface;
  std::vector<NavMeshAgent*> _agents;
};

}  // namespace engine
