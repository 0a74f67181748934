#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

// Buying its pad queues the step to its target with its text and reports the step done.
class WaitBuyZoneDone : public BuyZoneStep {
 public:
  // Editor fields.
  std::string _textManual;
  engine::Ref<engine::GameObject> target;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("_buyZone", _buyZone);
    v("_textManual", _textManual);
    v("target", target);
    v("idTutorial", idTutorial);
  }

 protected:
  void OnSpawned(GoodsHolder* holder) override;
};

}  // namespace Kestrolane
