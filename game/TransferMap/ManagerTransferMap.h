#pragma once

#include "engine/core/Behaviour.h"

namespace Kestrolane {

// The world map's coordinator. While its transfer into a store runs, the map's cameras stay still.
class ManagerTransferMap : public engine::Behaviour {
 public:
  // The first coordinator created in the run, while it lives.
  static ManagerTransferMap* Instance();
  // True while a transfer into a store runs.
  bool InTransfer() const { return _inTransfer; }
  void SetInTransfer(bool inTransfer) { _inTransfer = inTransfer; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _inTransfer = false;
};

}  // namespace Kestrolane
