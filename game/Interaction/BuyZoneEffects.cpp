/*
 * Spawns the effect template each time the pay pad on the same object raises Spawned; the pad is
 * looked up once in Awake, and the subscription lasts only while this component is enabled.
 */
#include "game/Interaction/BuyZoneEffects.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Interaction/BuyZone.h"

namespace Kestrolane {

void BuyZoneEffects::Awake() {
  _area = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void BuyZoneEffects::OnEnable() {
  if (BuyZone* area = _area.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &BuyZoneEffects::OnSpawned);
}

void BuyZoneEffects::OnDisable() {
  if (BuyZone* area = _area.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &BuyZoneEffects::OnSpawned);
}

void BuyZoneEffects::OnSpawned(GoodsHolder* /*holder*/) {
  // Without a template the purchase simply shows no effect.
  if (!_spawnEffect) return;
  engine::Instantiate(*_spawnEffect, GetTransform().Position() + _offset, engine::Quaternion::Identity());
}

}  // namespace Kestrolane
