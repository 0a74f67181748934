/*
 * Turns a pad's payment into a bought zone, listening to the BuyZone on its own object only while
 * enabled.
 */
#include "game/Manual/SetPurChaseBuyZone.h"

#include "game/Interaction/BuyZone.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

void SetPurChaseBuyZone::Awake() {
  _area = engine::Ref<BuyZone>(GetComponent<BuyZone>());
}

void SetPurChaseBuyZone::OnEnable() {
  if (BuyZone* area = _area.Get())
    area->Spawned += engine::Action<GoodsHolder*>(this, &SetPurChaseBuyZone::OnSpawned);
}

void SetPurChaseBuyZone::OnDisable() {
  if (BuyZone* area = _area.Get())
    area->Spawned -= engine::Action<GoodsHolder*>(this, &SetPurChaseBuyZone::OnSpawned);
}

void SetPurChaseBuyZone::OnSpawned(GoodsHolder* /*holder*/) {
  BuyZone* area = _area.Get();
  if (area == nullptr) return;
  // The zone is marked before the game's check starts, so that check can count this purchase; a
  // pad without a zone still starts it.
  if (ZonePurchase* zone = area->ZonePurchase.Get()) zone->OnPurcheased();
  if (Game* game = Game::instance()) game->ChangePurchaseProcess(kProcessTime);
}

}  // namespace Kestrolane
