#include "game/Manual/SellGoodFirst.h"

#include "game/Interaction/Cashier.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"

namespace Kestrolane {

void SellGoodFirst::OnEnable() {
  if (Cashier* desk = _cashier.Get())
    desk->SellGoodFirst += engine::Action<>(this, &SellGoodFirst::OnSellGoodFirst);
}

void SellGoodFirst::OnDisable() {
  if (Cashier* desk = _cashier.Get())
    desk->SellGoodFirst -= engine::Action<>(this, &SellGoodFirst::OnSellGoodFirst);
}

void SellGoodFirst::OnSellGoodFirst() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->ShowTextTut(_textManual);
    if (engine::GameObject* place = target.Get()) tutorial->SetPosition(place->GetTransform(), false);
  }
  TutorialSteps::SendStepCompleted(idTutorial, _textManual);
}

}  // namespace Kestrolane
