/*
 * Passes trigger contacts to the shared money-area helpers; a collider without a Player or a dead
 * `_table` changes nothing.
 */
#include "game/Interaction/MoneyAreaTable.h"

#include "game/Interaction/MoneyAreaTrigger.h"
#include "game/Interaction/Table.h"

namespace Kestrolane {

void MoneyAreaTable::OnTriggerEnter(engine::Collider& other) {
  EnterMoneyArea(other, _table);
}

void MoneyAreaTable::OnTriggerExit(engine::Collider& other) {
  ExitMoneyArea(other, _table);
}

}  // namespace Kestrolane
