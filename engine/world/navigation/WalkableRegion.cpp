/*
 * Treats the walkable surface as a set of flat, axis-aligned rectangles, each at its own height.
 * FindPath relies on SamplePosition to pull the target onto the nearest one.
 */
#include "engine/world/navigation/WalkableRegion.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<Vector3> WalkableRegion::SamplePosition(Vector3 point, float maxDistance) const {
  std::optional<Vector3> nearest;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const WalkableArea& area : _areas) {
    // Clamping gives the rectangle's nearest point: for x from 0 to 10, a point at x = 12 lands on
    // 10. std::clamp requires each minimum not to exceed its maximum.
    const Vector3 candidate{std::clamp(point.x, area.minX, area.maxX), area.height,
                            std::clamp(point.z, area.minZ, area.maxZ)};
    const float distance = Vector3::Distance(point, candidate);
    // The strict comparison lets the earlier area win a tie.
    if (distance <= maxDistance && distance < nearestDistance) {
      nearest = candidate;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool WalkableRegion::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
  corners.clear();
  const std::optional<Vector3> end = SamplePosition(to, std::numeric_limits<float>::infinity());
  if (!end) return false;
  // The path is a single straight leg, from the start to the sampled end.
  corners.push_back(from);
  corners.push_back(*end);
  return true;
}

}  // namespace engine
