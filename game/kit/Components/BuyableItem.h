#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/kit/Systems/ResourcesSystem.h"
#include "game/kit/UI/ButtonBuy.h"

namespace Kestrolane {

// An item bought with its buy button through the kit's resource system, which raises OnBought
// once the payment completes.
class BuyableItem : public engine::Behaviour {
 public:
  // Hands the price to the resource system, if there is one.
  void TryToBuyItem();
  void OnBuyComplete();

  engine::Event<> OnBought;

  engine::Ref<ButtonBuy> _buttonBuy;
  int32_t _price = 0;
  ResourcesSystem::ResourceType _paymentResource = ResourcesSystem::ResourceType::Banknotes;

  template <class V>
  void VisitFields(V& v) {
    v("_buttonBuy", _buttonBuy);
    v("_price", _price);
    v("_paymentResource", _paymentResource);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane
