#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

// The staff panel's lock overlay: shown until the game's first hire ("BuyEmployFirst").
class LockUIFirst : public engine::Behaviour {
 public:
  // Deactivates the overlay when it is shown.
  void HideUILock();

  engine::Ref<engine::GameObject> panelLock;

  template <class V>
  void VisitFields(V& v) {
    v("panelLock", panelLock);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Kestrolane
