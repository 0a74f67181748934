#pragma once

#include <vector>

#include "engine/world/navigation/NavigationSurface.h"

namespace engine {

// A level floor rectangle: x in [minX, maxX], z in [minZ, maxZ], at `height`.
struct WalkableArea {
  float minX = 0.0f;
  float maxX = 0.0f;
  float minZ = 0.0f;
  float maxZ = 0.0f;
  float height = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("minX", minX);
    v("maxX", maxX);
    v("minZ", minZ);
    v("maxZ", maxZ);
    v("height", height);
  }
};

// The default navigation surface: a union of floor rectangles, crossed in straight lines. A path
// is the straight segment to the walkable point nearest the target, so it suits open floors.
class WalkableRegion : public NavigationSurface {
 public:
  WalkableRegion() = default;
  explicit WalkableRegion(std::vector<WalkableArea> areas) : _areas(std::move(areas)) {}

  const std::vector<WalkableArea>& Areas() const { return _areas; }

  std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) const override;
  bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const override;

 private:
  std::vector<WalkableArea> _areas;
};

}  // namespace engine
