#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/kit/Components/Placement.h"
#include "game/kit/Components/SpecialBackpack.h"
#include "game/kit/Components/UpgradableItem.h"
#include "game/kit/Example/MarketItemSettings.h"
#include "game/kit/Example/PriceItem.h"

namespace Kestrolane::SimpleGame {

// The market: standing on its placement sells the whole backpack at the price of the fruit it
// shows, the prices raised by two upgrades.
class Market : public engine::Behaviour {
 public:
  // Sells the fruit in the backpack among the player's children to the resource system, if there
  // is one, and empties the backpack.
  void TryBuyFruit(engine::GameObject& player);
  // The price one fruit of that kind fetches now.
  int32_t PriceOf(SpecialBackpack::ResourceType kind) const;

  void OnAppleUpgrade(int32_t level);
  void OnOrangeUpgrade(int32_t level);

  engine::Ref<Placement> _placement;
  engine::Ref<PriceItem> _applePrice;
  engine::Ref<PriceItem> _orangePrice;
  engine::Ref<UpgradableItem> _appleUpgradableItem;
  engine::Ref<UpgradableItem> _orangeUpgradableItem;
  MarketItemSettings AppleSettings;
  MarketItemSettings OrangeSettings;

  template <class V>
  void VisitFields(V& v) {
    v("_placement", _placement);
    v("_applePrice", _applePrice);
    v("_orangePrice", _orangePrice);
    v("_appleUpgradableItem", _appleUpgradableItem);
    v("_orangeUpgradableItem", _orangeUpgradableItem);
    v("AppleSettings", AppleSettings);
    v("OrangeSettings", OrangeSettings);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RefreshLabels() const;
};

}  // namespace Kestrolane::SimpleGame
