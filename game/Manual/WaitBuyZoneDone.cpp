/*
 * Queues a text step without a camera visit when both target and tutorial exist; the completion
 * report is sent either way, with the text as the step's name.
 */
#include "game/Manual/WaitBuyZoneDone.h"

#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"

namespace Kestrolane {

void WaitBuyZoneDone::OnSpawned(GoodsHolder* /*holder*/) {
  engine::GameObject* place = target.Get();
  SystemTutorial* tutorial = TutorialSteps::Controller();
  if (place != nullptr && tutorial != nullptr)
    tutorial->AddTargetToQueue(place->GetTransform(), _textManual, false, true, false);
  TutorialSteps::SendStepCompleted(idTutorial, _textManual);
}

}  // namespace Kestrolane
