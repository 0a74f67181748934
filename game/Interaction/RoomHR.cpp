/*
 * Shows or hides the staff panel as a Player enters or leaves; other colliders and a missing
 * UIManager are ignored, and neither handler raises `Entered` or `Exited`.
 */
#include "game/Interaction/RoomHR.h"

#include "engine/world/physics/Collider.h"
#include "game/Player/Player.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void RoomHR::OnTriggerEnter(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (UIManager* display = UIManager::Instance()) display->ShowUIStaff(true);
}

void RoomHR::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() == nullptr) return;
  if (UIManager* display = UIManager::Instance()) display->ShowUIStaff(false);
}

}  // namespace Kestrolane
