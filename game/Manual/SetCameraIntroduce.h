#pragma once

#include "engine/core/Ref.h"
#include "game/Manual/BuyZoneStep.h"

namespace Kestrolane {

class Shelf;

// A bought shelf zone introduces the goods generator that fills it, with the close camera.
class SetCameraIntroduce : public BuyZoneStep {
 public:
  Shelf* IntroducedShelf() const { return _shelf.Get(); }

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override { FindBuyZone(); }
  void OnSpawned(GoodsHolder* holder) override;

 private:
  engine::Ref<Shelf> _shelf;
};

}  // namespace Kestrolane
