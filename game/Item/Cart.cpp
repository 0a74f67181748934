/*
 * Hands an available cart to the cart stack of a player who touches it with no goods in hand.
 */
#include "game/Item/Cart.h"

#include "engine/core/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"

namespace Kestrolane {

void Cart::OnTriggerEnter(engine::Collider& other) {
  if (!isAvailable) return;
  Player* player = other.GetGameObject().GetComponent<Player>();
  if (player == nullptr) return;
  const Kestrolane::Inventory* goods = player->Inventory();
  if (goods != nullptr && !goods->IsEmpty()) return;
  Kestrolane::ManagerCart* carts = player->ManagerCart();
  // The flag is cleared only once the stack has accepted the cart, so a refused one can be touched
  // again.
  if (carts != nullptr && carts->TryAddGoods(this)) isAvailable = false;
}

}  // namespace Kestrolane
