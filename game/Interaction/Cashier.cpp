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

int32_t Cashier::CountPointEmpty() const {
  int32_t count = 0;
  for (const engine::Ref<ClientTargetPoint>& point : _clientWaitPoints) {
    if (point && point->IsEmpty()) ++count;
  }
  return count;
}

}  // namespace Kestrolane
