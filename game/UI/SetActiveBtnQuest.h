#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;

// Marks the zone whose purchase shows the daily-quest button: the zone looks for it among its
// children. It listens to its pad's purchase without acting on it.
class SetActiveBtnQuest : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder*) {}

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _buyZone;
};

}  // namespace Kestrolane
