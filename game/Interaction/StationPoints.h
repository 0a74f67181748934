#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Client/Client.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/StaffTargetPoint.h"

namespace Kestrolane {

// Whether a station's customer points have room for one more customer.
inline bool HasEmptyPoint(const std::vector<engine::Ref<ClientTargetPoint>>& points) {
  for (const engine::Ref<ClientTargetPoint>& point : points) {
    if (point && point->IsEmpty()) return true;
  }
  return false;
}

// A station knows that an arriving staff member came for it when the first staff point of the
// staff member's current station lies closer than this to its own.
inline constexpr float kSameStationDistance = 2.0f;

// Point 0 of a list, or null.
template <class Point>
Point* FirstPoint(const std::vector<engine::Ref<Point>>& points) {
  return points.empty() ? nullptr : points.front().Get();
}

}  // namespace Kestrolane
