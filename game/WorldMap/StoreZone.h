#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/WorldMap/WaitPointStation.h"

namespace Kestrolane {

class Client;
class CustomerSpawner;

// A store's entrance on the world map: a customer that walks in waits timeWaitToEnter seconds and
// is sent back to its spawner, and the customers waiting behind it move up their line.
class StoreZone : public WaitPointStation {
 public:
  engine::Ref<CustomerSpawner> _customerSpawner;
  float timeWaitToEnter = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_customerSpawner", _customerSpawner);
    v("_clientWaitPoints", _clientWaitPoints);
    v("timeWaitToEnter", timeWaitToEnter);
  }

 protected:
  engine::Routine OnClientEntered(engine::Ref<Client> client) override;
};

}  // namespace Kestrolane
