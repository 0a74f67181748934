#include "game/Interaction/MoneyArea.h"

#include "engine/world/physics/Collider.h"
#include "game/Interaction/Cashier.h"
#include "game/Player/Player.h"

namespace Kestrolane {

void MoneyArea::OnTriggerEnter(engine::Collider& other) {
  Player* player = other.GetComponent<Player>();
  if (player == nullptr) return;
  if (Cashier* cashier = _cashier.Get()) cashier->EnterMoneyArea(engine::Ref<Player>(player));
}

void MoneyArea::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (Cashier* cashier = _cashier.Get()) cashier->ExitMoneyArea();
}

}  // namespace Kestrolane
