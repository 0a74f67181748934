#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/navigation/NavMeshAgent.h"

namespace Kestrolane {

// A marker: when the store's opening flag ("tutOpening" + the store index) is 1 at start, the
// current figure ("SO_PlayerRef") is moved here with its navigation agent off during the move.
class PosPlayerInit : public engine::Behaviour {
 public:
  std::string tutOpenKey;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Start() override;

 private:
  engine::Ref<engine::NavMeshAgent> agent;
};

}  // namespace Kestrolane
