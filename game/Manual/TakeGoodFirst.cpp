#include "game/Manual/TakeGoodFirst.h"

#include "game/Interaction/GoodsGenerator.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"

namespace Kestrolane {

void TakeGoodFirst::OnEnable() {
  if (GoodsGenerator* generator = _goodsGenerator.Get())
    generator->TakeGoodFirst += engine::Action<>(this, &TakeGoodFirst::OnTakeGoodFirst);
}

void TakeGoodFirst::OnDisable() {
  if (GoodsGenerator* generator = _goodsGenerator.Get())
    generator->TakeGoodFirst -= engine::Action<>(this, &TakeGoodFirst::OnTakeGoodFirst);
}

void TakeGoodFirst::OnTakeGoodFirst() {
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    if (engine::GameObject* place = target.Get()) tutorial->SetPosition(place->GetTransform(), false);
    tutorial->ShowTextTut(_textManual);
  }
  TutorialSteps::SendStepCompleted(idTutorial, _textManual);
}

}  // namespace Kestrolane
