#pragma once

#include <memory>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;

// Plays the purchase effect of the pay pad on the same object: a new copy of the effect template at
// the pad's position plus an offset, unrotated.
class BuyZoneEffects : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder* holder);

  // Editor fields.
  std::shared_ptr<const engine::Template> _spawnEffect;
  engine::Vector3 _offset;

  template <class V>
  void VisitFields(V& v) {
    v("_spawnEffect", _spawnEffect);
    v("_offset", _offset);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<BuyZone> _area;
};

}  // namespace Kestrolane
