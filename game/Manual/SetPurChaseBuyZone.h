#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;

// The purchase hook of a pay pad: when the pad on the same object is paid, its zone is marked
// bought (and saved), then the coordinator's store-completion check runs.
class SetPurChaseBuyZone : public engine::Behaviour {
 public:
  static constexpr float kProcessTime = 0.3f;

  void OnSpawned(GoodsHolder* holder);

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _area;
};

}  // namespace Kestrolane
