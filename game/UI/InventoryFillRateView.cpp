#include "game/UI/InventoryFillRateView.h"

#include "engine/core/Transform.h"
#include "game/Player/Inventory.h"
#include "game/UI/UILookAtCamera.h"

namespace Kestrolane {

void InventoryFillRateView::OnEnable() {
  if (Inventory* stack = _inventory.Get()) {
    stack->Filled += engine::Action<engine::Vector3>(this, &InventoryFillRateView::OnFilled);
    stack->ItemTaken += engine::Action<>(this, &InventoryFillRateView::OnItemTaken);
  }
}

void InventoryFillRateView::OnDisable() {
  if (Inventory* stack = _inventory.Get()) {
    stack->Filled -= engine::Action<engine::Vector3>(this, &InventoryFillRateView::OnFilled);
    stack->ItemTaken -= engine::Action<>(this, &InventoryFillRateView::OnItemTaken);
  }
}

void InventoryFillRateView::OnFilled(engine::Vector3 spawnPosition) {
  GetGameObject().GetTransform().SetLocalPosition(spawnPosition + engine::Vector3(0.0f, offsetHeight, 0.0f));
  EnableText();
}

void InventoryFillRateView::EnableText() {
  if (engine::GameObject* sign = imgMax.Get()) sign->SetActive(true);
  if (UILookAtCamera* billboard = _lookAtCamera.Get()) billboard->SetEnabled(true);
}

void InventoryFillRateView::DisableText() {
  if (engine::GameObject* sign = imgMax.Get()) sign->SetActive(false);
  if (UILookAtCamera* billboard = _lookAtCamera.Get()) billboard->SetEnabled(false);
}

bool InventoryFillRateView::IsSignShown() const {
  const engine::GameObject* sign = imgMax.Get();
  return sign != nullptr && sign->ActiveSelf();
}

}  // namespace Kestrolane
