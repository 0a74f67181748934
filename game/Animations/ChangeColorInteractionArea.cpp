/*
 * Recolours one sprite in answer to events from two components on the same object. Awake looks
 * both up and paints the start colour. OnEnable and OnDisable then add and remove the same
 * handlers, and each handler ends in SetColor.
 */
#include "game/Animations/ChangeColorInteractionArea.h"

#include "game/Interaction/Cashier.h"

namespace Kestrolane {

void ChangeColorInteractionArea::Awake() {
  _area = engine::Ref<IInteractionArea>(GetComponent<IInteractionArea>());
  _cashier = engine::Ref<Cashier>(GetComponent<Cashier>());
  SetColor(_starttedColor);
}

void ChangeColorInteractionArea::OnEnable() {
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() += engine::Action<>(this, &ChangeColorInteractionArea::OnEntered);
    area->Exited() += engine::Action<>(this, &ChangeColorInteractionArea::OnExited);
  }
  // The zone and the desk are checked separately: if one is missing, the events of the other still
  // drive the colour.
  if (Cashier* cashier = _cashier.Get())
    cashier->HaveReception += engine::Action<>(this, &ChangeColorInteractionArea::OnHaveReception);
}

void ChangeColorInteractionArea::OnDisable() {
  if (IInteractionArea* area = _area.Get()) {
    area->Entered() -= engine::Action<>(this, &ChangeColorInteractionArea::OnEntered);
    area->Exited() -= engine::Action<>(this, &ChangeColorInteractionArea::OnExited);
  }
  if (Cashier* cashier = _cashier.Get())
    cashier->HaveReception -= engine::Action<>(this, &ChangeColorInteractionArea::OnHaveReception);
}

void ChangeColorInteractionArea::SetColor(engine::ui::Color color) {
  if (engine::SpriteRenderer* renderer = _objectChangeColor.Get()) renderer->SetColor(color);
}

}  // namespace Kestrolane
