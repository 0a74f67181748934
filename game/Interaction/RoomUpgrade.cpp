/*
 * Passes the player's presence in the trigger on to the UI manager as one flag, true on entering
 * and false on leaving. The other members throw before they touch their arguments, so a call made
 * through GoodsHolder, ITarget or IShelf stops at once with the name of the member reached.
 */
#include "game/Interaction/RoomUpgrade.h"

#include "engine/world/physics/Collider.h"
#include "game/Player/Player.h"
#include "game/Systems/NotImplementedError.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

bool RoomUpgrade::TryAddGoods(Goods*) {
  throw NotImplementedError("RoomUpgrade.TryAddGoods");
}
bool RoomUpgrade::IsFull() {
  throw NotImplementedError("RoomUpgrade.IsFull");
}
void RoomUpgrade::SetGoodsPosition(Goods*) {
  throw NotImplementedError("RoomUpgrade.SetGoodsPosition");
}
void RoomUpgrade::Move(Goods*, engine::Vector3) {
  throw NotImplementedError("RoomUpgrade.Move");
}
engine::ui::Sprite RoomUpgrade::Icon() const {
  throw NotImplementedError("RoomUpgrade.Icon");
}
const std::vector<engine::Ref<ClientTargetPoint>>& RoomUpgrade::ClientTargetPoints() const {
  throw NotImplementedError("RoomUpgrade.ClientTargetPoints");
}
const std::vector<engine::Ref<StaffTargetPoint>>& RoomUpgrade::StaffTargetPoints() const {
  throw NotImplementedError("RoomUpgrade.StaffTargetPoints");
}
bool RoomUpgrade::IsCheckPositionAvailable(Goods*) {
  throw NotImplementedError("RoomUpgrade.IsCheckPositionAvailable");
}

// Colliders without a Player component, such as customers, are ignored. The manager is looked up
// at each crossing, and with none present the crossing does nothing.
void RoomUpgrade::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (UIManager* display = UIManager::Instance()) display->ShowUIUpgrade(true);
}

void RoomUpgrade::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (UIManager* display = UIManager::Instance()) display->ShowUIUpgrade(false);
}

}  // namespace Kestrolane
