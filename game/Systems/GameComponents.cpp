#include "game/Systems/GameComponents.h"

#include "engine/content/ComponentTypes.h"

namespace Kestrolane {

void RegisterGameComponents() {}

}  // namespace Kestrolane
