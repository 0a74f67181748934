/*
 * Uses the same helpers as the cash desk's area, but with an experience booth as the target.
 */
#include "game/Interaction/MoneyAreaBooth.h"

#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/MoneyAreaTrigger.h"

namespace Kestrolane {

void MoneyAreaBooth::OnTriggerEnter(engine::Collider& other) {
  EnterMoneyArea(other, _booth);
}

void MoneyAreaBooth::OnTriggerExit(engine::Collider& other) {
  ExitMoneyArea(other, _booth);
}

}  // namespace Kestrolane
