#include "game/Interaction/Cashier.h"

#include "game/Interaction/StationPoints.h"
#include "game/Systems/NotImplementedError.h"

namespace Kestrolane {

const std::vector<engine::Ref<StaffTargetPoint>>& Cashier::StaffTargetPoints() const {
  throw NotImplementedError("Cashier.StaffTargetPoints");
}

bool Cashier::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

}  // namespace Kestrolane
