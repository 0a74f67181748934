/*
 * After the wait the customer is looked up again, because it may be gone by then.
 */
#include "game/WorldMap/EnterPoint.h"

#include "engine/core/Wait.h"
#include "game/Client/Client.h"

namespace Kestrolane {

engine::Routine EnterPoint::OnClientEntered(engine::Ref<Client> client) {
  co_await engine::WaitForSeconds(timeWaitToGo);
  if (Client* walker = client.Get()) walker->SetNextTarget();
}

}  // namespace Kestrolane
