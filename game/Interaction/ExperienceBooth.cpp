#include "game/Interaction/ExperienceBooth.h"

#include "game/Interaction/StationPoints.h"

namespace Kestrolane {

bool ExperienceBooth::IsAvailable() const {
  return _listGarbage.empty() && HasEmptyPoint(_clientWaitPoints);
}

}  // namespace Kestrolane
