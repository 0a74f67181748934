/*
 * Hands the store's exit to the tutorial as a new target and then closes the panel; without a
 * game, an exit or a tutorial it just closes.
 */
#include "game/UI/PanelCompleted.h"

#include "engine/core/GameObject.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

void PanelCompleted::ShowTutAtTrigger() {
  const Game* game = Game::instance();
  engine::GameObject* exit = game != nullptr ? game->TriggerSceneTransfer.Get() : nullptr;
  SystemTutorial* tutorial = game != nullptr ? game->SystemTutorial.Get() : nullptr;
  if (exit != nullptr && tutorial != nullptr)
    tutorial->AddTargetToQueue(exit->GetTransform(), "", false, false, false);
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane
