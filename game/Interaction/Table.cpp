#include "game/Interaction/Table.h"

#include "game/Interaction/StationPoints.h"

namespace Kestrolane {

bool Table::IsAvailable() const {
  return _listGarbage.empty() && HasEmptyPoint(_clientWaitPoints);
}

}  // namespace Kestrolane
