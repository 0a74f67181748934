#include "game/Interaction/Shelf.h"

#include "game/Interaction/StationPoints.h"

namespace Kestrolane {

bool Shelf::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

}  // namespace Kestrolane
