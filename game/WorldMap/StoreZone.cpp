#include "game/WorldMap/StoreZone.h"

#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/WorldMap/CustomerSpawner.h"

namespace Kestrolane {

void StoreZone::OnTriggerEnter(engine::Collider& other) {
  Client* client = other.GetComponent<Client>();
  if (client == nullptr) return;
  StartRoutine(SendBack(engine::Ref<Client>(client)));
}

engine::Routine StoreZone::SendBack(engine::Ref<Client> client) {
  co_await engine::WaitForSeconds(timeWaitToEnter);
  Client* walker = client.Get();
  if (walker == nullptr) co_return;
  walker->Init({engine::Ref<ITarget>(_customerSpawner.Get())});
  for (size_t i = 1; i < _clientWaitPoints.size(); ++i) {
    const ClientTargetPoint* point = _clientWaitPoints[i].Get();
    if (Client* waiting = point != nullptr ? point->Model() : nullptr) waiting->UpdateCashierTargetPoint();
  }
}

}  // namespace Kestrolane
