/*
 * Hands the opening of the rating screen to GameUtil::CheckAndExecute under kKey; without a
 * UIManager or that screen, the callback opens nothing.
 */
#include "game/UI/SetActiveRateUs.h"

#include "game/Systems/GameUtil.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void SetActiveRateUs::OnSpawned(GoodsHolder* /*holder*/) {
  GameUtil::CheckAndExecute(kKey, 0, [] {
    const UIManager* hud = UIManager::Instance();
    if (hud == nullptr) return;
    if (ScreenRateUs* screen = hud->screenRateUs.Get()) screen->Open();
  });
}

}  // namespace Kestrolane
