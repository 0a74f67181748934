/*
 * Answers the pad's purchase by opening the staff panel if a UIManager exists; the gem event is
 * dispatched either way.
 */
#include "game/Manual/OpenUIHRFirst.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "game/Player/Player.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void OpenUIHRFirst::OnSpawned(GoodsHolder* /*holder*/) {
  if (UIManager* hud = UIManager::Instance()) hud->ShowUIStaff(true);
  vn::corelib::KEvent::Dispatch(Player::ADD_GEM, kGems, true);
}

}  // namespace Kestrolane
