#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/WorldMap/WaitPointStation.h"

namespace Kestrolane {

class Client;

// A pass-through point on the world map: any customer walking through it goes on to its next
// station timeWaitToGo seconds later.
class EnterPoint : public WaitPointStation {
 public:
  float timeWaitToGo = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
    v("timeWaitToGo", timeWaitToGo);
  }

 protected:
  engine::Routine OnClientEntered(engine::Ref<Client> client) override;
};

}  // namespace Kestrolane
