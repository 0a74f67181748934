/*
 * Makes a request for a wait point's icon throw NotImplementedError.
 */
#include "game/AI/StaffWaitPoint.h"

#include "game/Systems/NotImplementedError.h"

namespace Kestrolane {

engine::ui::Sprite StaffWaitPoint::Icon() const {
  throw NotImplementedError("StaffWaitPoint.Icon");
}

}  // namespace Kestrolane
