/*
 * Sends a customer back to its spawner after the wait, then has the others update their places.
 */
#include "game/WorldMap/StoreZone.h"

#include "engine/core/Wait.h"
#include "game/Client/Client.h"
#include "game/WorldMap/CustomerSpawner.h"

namespace Kestrolane {

engine::Routine StoreZone::OnClientEntered(engine::Ref<Client> client) {
  co_await engine::WaitForSeconds(timeWaitToEnter);
  Client* walker = client.Get();
  if (walker == nullptr) co_return;
  walker->Init({engine::Ref<ITarget>(_customerSpawner.Get())});
  // Starts at 1, so a customer held by point 0 is not told to move.
  for (size_t i = 1; i < _clientWaitPoints.size(); ++i) {
    const ClientTargetPoint* point = _clientWaitPoints[i].Get();
    if (Client* waiting = point != nullptr ? point->Model() : nullptr) waiting->UpdateCashierTargetPoint();
  }
}

}  // namespace Kestrolane
