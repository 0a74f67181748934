#include "game/WorldMap/EnterPoint.h"

#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"

namespace Kestrolane {

void EnterPoint::OnTriggerEnter(engine::Collider& other) {
  Client* client = other.GetComponent<Client>();
  if (client == nullptr) return;
  StartRoutine(SendOn(engine::Ref<Client>(client)));
}

engine::Routine EnterPoint::SendOn(engine::Ref<Client> client) {
  co_await engine::WaitForSeconds(timeWaitToGo);
  if (Client* walker = client.Get()) walker->SetNextTarget();
}

}  // namespace Kestrolane
