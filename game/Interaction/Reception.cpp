/*
 * Answers the zone-opening call with a single effect, placed from the station's world position as
 * it is at that moment.
 */
#include "game/Interaction/Reception.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/Systems/FXName.h"
#include "game/Util/Runtime/ZRParticleFX.h"

namespace Kestrolane {

void Reception::ShowEffectOpenZone() {
  Utils::ZRParticleFX::PlayAt(std::string(FXName::Upgrade),
                              GetTransform().Position() + engine::Vector3(0.0f, kEffectRise, 0.0f));
}

}  // namespace Kestrolane
