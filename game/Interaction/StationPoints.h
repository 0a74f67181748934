#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Client/Client.h"
#include "game/TargetPoints/ClientTargetPoint.h"

namespace Kestrolane {

// Whether a station's customer points have room for one more customer.
inline bool HasEmptyPoint(const std::vector<engine::Ref<ClientTargetPoint>>& points) {
  for (const engine::Ref<ClientTargetPoint>& point : points) {
    if (point && point->IsEmpty()) return true;
  }
  return false;
}

}  // namespace Kestrolane
