/*
 * Clears the arrow and the text when the shelf beside it raises FillGoodFirst, with no delay and
 * no follow-up step.
 */
#include "game/Manual/HideTutAfterFillGoodFirst.h"

#include "game/Interaction/Shelf.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"

namespace Kestrolane {

void HideTutAfterFillGoodFirst::Awake() {
  // Has to be set before OnEnable runs, since an empty reference there means no subscription is
  // made.
  shelf = engine::Ref<Shelf>(GetComponent<Shelf>());
}

void HideTutAfterFillGoodFirst::OnEnable() {
  if (Shelf* live = shelf.Get())
    live->FillGoodFirst += engine::Action<>(this, &HideTutAfterFillGoodFirst::OnFillGoodFirst);
}

void HideTutAfterFillGoodFirst::OnDisable() {
  if (Shelf* live = shelf.Get())
    live->FillGoodFirst -= engine::Action<>(this, &HideTutAfterFillGoodFirst::OnFillGoodFirst);
}

void HideTutAfterFillGoodFirst::OnFillGoodFirst() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->HideArrow();
    tutorial->HideTextTut();
  }
}

}  // namespace Kestrolane
