/*
 * Subscribes ShowHint to whatever event the derived class returns from Notice, and drops it on
 * disable.
 */
#include "game/Manual/HintStep.h"

#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"

namespace Kestrolane {

void HintStep::OnEnable() {
  if (engine::Event<>* notice = Notice()) *notice += engine::Action<>(this, &HintStep::ShowHint);
}

void HintStep::OnDisable() {
  if (engine::Event<>* notice = Notice()) *notice -= engine::Action<>(this, &HintStep::ShowHint);
}

void HintStep::ShowHint() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->ShowTextTut(_textManual);
    if (engine::GameObject* place = target.Get()) tutorial->SetPosition(place->GetTransform(), false);
  }
  // Reported even when there is no tutorial controller to show the text, so progress does not
  // depend on the display.
  TutorialSteps::SendStepCompleted(idTutorial, _textManual);
}

}  // namespace Kestrolane
