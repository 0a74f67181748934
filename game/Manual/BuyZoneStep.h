#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;

// A step that reacts to its pay pad's purchase: listens to the pad's Spawned while enabled. The pad
// is the one on the same object (FindBuyZone at creation) or set in the editor.
class BuyZoneStep : public engine::Behaviour {
 public:
  BuyZone* Zone() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Takes the pay pad of the same object.
  void FindBuyZone();
  // The pad was bought; `holder` is the station it switched on.
  virtual void OnSpawned(GoodsHolder* holder) = 0;

  engine::Ref<BuyZone> _buyZone;

 private:
  void HandleSpawned(GoodsHolder* holder) { OnSpawned(holder); }
};

}  // namespace Kestrolane
