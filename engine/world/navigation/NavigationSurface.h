#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// Where agents may walk and how they get from one point to another. Game code never sees it: it
// talks to NavMeshAgent and NavMesh, so a navigation-mesh library can stand in for the default
// walkable region without touching the game.
class NavigationSurface {
 public:
  virtual ~NavigationSurface() = default;

  // The walkable point nearest `point`, if one lies within `maxDistance`.
  virtual std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const = 0;
  // The corners of a walkable path from `from` (a walkable point) towards `to`, ending at the
  // walkable point nearest `to`; false, leaving `corners` empty, when there is none.
  virtual bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const = 0;
};

}  // namespace engine
