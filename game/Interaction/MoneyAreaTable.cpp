#include "game/Interaction/MoneyAreaTable.h"

#include "engine/world/physics/Collider.h"
#include "game/Interaction/Table.h"
#include "game/Player/Player.h"

namespace Kestrolane {

void MoneyAreaTable::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  if (Table* table = _table.Get()) table->EnterMoneyArea(engine::Ref<Player>(player));
}

void MoneyAreaTable::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (Table* table = _table.Get()) table->ExitMoneyArea();
}

}  // namespace Kestrolane
