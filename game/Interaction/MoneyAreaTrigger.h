#pragma once

#include "engine/core/Ref.h"
#include "engine/world/physics/Collider.h"
#include "game/Player/Player.h"

namespace Kestrolane {

// What every money area does with a contact: only the player counts. Entering starts the
// station's collection; leaving tells the station.
template <class Station>
void EnterMoneyArea(engine::Collider& other, const engine::Ref<Station>& station) {
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  if (Station* live = station.Get()) live->EnterMoneyArea(engine::Ref<Player>(player));
}

template <class Station>
void ExitMoneyArea(engine::Collider& other, const engine::Ref<Station>& station) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (Station* live = station.Get()) live->ExitMoneyArea();
}

}  // namespace Kestrolane
