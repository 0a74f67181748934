/*
 * Starts the station's routine for a collider that carries a Client and ignores others.
 */
#include "game/WorldMap/WaitPointStation.h"

#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"

namespace Kestrolane {

void WaitPointStation::OnTriggerEnter(engine::Collider& other) {
  if (Client* client = other.GetComponent<Client>())
    StartRoutine(OnClientEntered(engine::Ref<Client>(client)));
}

}  // namespace Kestrolane
