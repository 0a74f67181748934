/*
 * Hands both trigger callbacks to the shared money-area helpers, which skip colliders without a
 * Player and a dead `_froster`.
 */
#include "game/Interaction/MoneyAreaFroster.h"

#include "game/Interaction/Froster.h"
#include "game/Interaction/MoneyAreaTrigger.h"

namespace Kestrolane {

void MoneyAreaFroster::OnTriggerEnter(engine::Collider& other) {
  EnterMoneyArea(other, _froster);
}

void MoneyAreaFroster::OnTriggerExit(engine::Collider& other) {
  ExitMoneyArea(other, _froster);
}

}  // namespace Kestrolane
