/*
 * Connects the buy button to a payment request: a click runs TryToBuyItem, which passes the price
 * and OnBuyComplete to the resource system, and that callback raises OnBought.
 */
#include "game/kit/Components/BuyableItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void BuyableItem::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (!_buttonBuy) log->Error("Buyable Item: button buy is null.");
  }
  ButtonBuy* button = _buttonBuy.Get();
  if (button == nullptr) return;
  if (engine::ui::Button* click = button->Button())
    click->OnClick.AddListener(engine::Action<>(engine::Ref<BuyableItem>(this), &BuyableItem::TryToBuyItem));
  // The label is written once here, while TryToBuyItem reads _price at the click, so changing the
  // price later also needs a new SetText.
  button->SetText(std::to_string(_price));
}

void BuyableItem::TryToBuyItem() {
  ResourcesSystem* resources = ResourcesSystem::Instance();
  if (resources == nullptr) return;
  resources->TryToBuy(_paymentResource, _price,
                      engine::Action<>(engine::Ref<BuyableItem>(this), &BuyableItem::OnBuyComplete));
}

void BuyableItem::OnBuyComplete() {
  OnBought.Raise();
}

}  // namespace Kestrolane
