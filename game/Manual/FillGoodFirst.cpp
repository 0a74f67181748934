/*
 * Reacts to a shelf's FillGoodFirst event in two stages: the text and arrow go at once, and the
 * camera moves to the target after kDelaySeconds.
 */
#include "game/Manual/FillGoodFirst.h"

#include "game/Interaction/Shelf.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void FillGoodFirst::OnEnable() {
  if (Shelf* shelf = _shelf.Get())
    shelf->FillGoodFirst += engine::Action<>(this, &FillGoodFirst::OnFillGoodFirst);
}

void FillGoodFirst::OnDisable() {
  if (Shelf* shelf = _shelf.Get())
    shelf->FillGoodFirst -= engine::Action<>(this, &FillGoodFirst::OnFillGoodFirst);
}

void FillGoodFirst::OnFillGoodFirst() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->HideTextTut();
    tutorial->HideArrow();
  }
  tween::DelayedCall(kDelaySeconds,
                     engine::Action<>(engine::Ref<FillGoodFirst>(this), &FillGoodFirst::VisitTarget));
}

// With no target set the hint is still hidden, but the camera stays where it is. The controller is
// fetched anew because time has passed since the event.
void FillGoodFirst::VisitTarget() {
  engine::GameObject* place = target.Get();
  SystemTutorial* tutorial = TutorialSteps::Controller();
  if (place != nullptr && tutorial != nullptr) tutorial->MoveCamera(place->GetTransform());
}

}  // namespace Kestrolane
