/*
 * When a bought pad yields a shelf, queues a camera visit to the goods generator that matches it.
 * A holder that is not a shelf ends the step quietly.
 */
#include "game/Manual/SetCameraIntroduce.h"

#include "engine/core/GameObject.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

void SetCameraIntroduce::OnSpawned(GoodsHolder* holder) {
  Shelf* shelf = holder != nullptr ? holder->GetComponent<Shelf>() : nullptr;
  _shelf = engine::Ref<Shelf>(shelf);
  const Game* game = Game::instance();
  SystemTutorial* tutorial = TutorialSteps::Controller();
  if (shelf == nullptr || game == nullptr || tutorial == nullptr) return;
  for (const engine::Ref<GoodsGenerator>& generator : game->GoodsSpawners) {
    GoodsGenerator* live = generator.Get();
    // Matching goes by ShelfType, and the first live match in GoodsSpawners wins, so list order
    // decides between generators of the same type.
    if (live == nullptr || live->ShelfType != shelf->ShelfType) continue;
    tutorial->AddTargetToQueue(live->GetGameObject().GetTransform(), "", true, false, true);
    return;
  }
}

}  // namespace Kestrolane
