/*
 * Points the tutorial arrow at a target when the player enters the trigger, with a store-specific
 * key limiting it to the first time.
 */
#include "game/Manual/TutTakeCupToFroster.h"

#include "engine/world/physics/Collider.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Player/Player.h"
#include "game/Systems/GameUtil.h"

namespace Kestrolane {

void TutTakeCupToFroster::OnTriggerEnter(engine::Collider& other) {
  // Other colliders leave before the key is looked at, so they cannot use up the player's one
  // hint.
  if (other.GetComponent<Player>() == nullptr) return;
  GameUtil::CheckAndExecute(GameUtil::StoreKey(kKey), 0, [this] {
    SystemTutorial* tutorial = TutorialSteps::Controller();
    if (tutorial == nullptr) return;
    if (engine::GameObject* place = target.Get()) tutorial->SetPosition(place->GetTransform(), false);
    tutorial->ShowTextTut(_textManual);
  });
}

}  // namespace Kestrolane
