/*
 * Forwards trigger entries and exits to the shared money-area helpers, naming the cash desk as
 * their target.
 */
#include "game/Interaction/MoneyArea.h"

#include "game/Interaction/Cashier.h"
#include "game/Interaction/MoneyAreaTrigger.h"

namespace Kestrolane {

void MoneyArea::OnTriggerEnter(engine::Collider& other) {
  EnterMoneyArea(other, _cashier);
}

void MoneyArea::OnTriggerExit(engine::Collider& other) {
  ExitMoneyArea(other, _cashier);
}

}  // namespace Kestrolane
