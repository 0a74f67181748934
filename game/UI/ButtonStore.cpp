/*
 * Saves the running boosts and then loads the world map scene.
 */
#include "game/UI/ButtonStore.h"

#include "engine/core/Runtime.h"
#include "game/Bonus/BonusCountDown.h"
#include "game/UI/UIManager.h"

namespace Kestrolane {

void ButtonStore::GotoScene() {
  // The saves come before the scene load; without a HUD they are skipped and the map still loads.
  if (const UIManager* hud = UIManager::Instance()) {
    if (PanelCountDownBonus* speed = hud->panelCountDownBonus.Get()) speed->SaveStatusBonusSpeed();
    if (CountDownStaffCleaner* cleaner = hud->countDownStaffCleaner.Get()) cleaner->SaveStatusStaffCleaner();
  }
  engine::Runtime::Current().Scenes().LoadScene(kWorldMapScene);
}

}  // namespace Kestrolane
