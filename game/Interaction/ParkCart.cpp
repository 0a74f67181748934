#include "game/Interaction/ParkCart.h"

#include "game/Interaction/StationPoints.h"

namespace Kestrolane {

bool ParkCart::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

}  // namespace Kestrolane
