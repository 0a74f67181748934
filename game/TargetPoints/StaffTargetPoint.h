#pragma once

#include "game/TargetPoints/TargetPoint.h"

namespace Kestrolane {

class StaffFiller;

// Where a staff member stands; cleaners use only its position.
class StaffTargetPoint : public TargetPoint<StaffFiller> {};

}  // namespace Kestrolane
