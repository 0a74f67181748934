/*
 * Sells a visitor's whole backpack for banknotes and keeps two price labels current. Each fruit's
 * settings hold a price level, copied from its upgrade row on waking and updated by that row's
 * event. Sales and labels both go through PriceOf, so they agree.
 */
#include "game/kit/Example/Market.h"

#include "game/kit/Systems/ResourcesSystem.h"

namespace Kestrolane::SimpleGame {

void Market::Awake() {
  const engine::Ref<Market> self(this);
  // The levels a row already reached count from the start, so a reopened market keeps its prices.
  if (UpgradableItem* apple = _appleUpgradableItem.Get()) {
    apple->OnUpgradeItem += engine::Action<int32_t>(self, &Market::OnAppleUpgrade);
    AppleSettings.PriceLevel = apple->UpgradeLevel();
  }
  if (UpgradableItem* orange = _orangeUpgradableItem.Get()) {
    orange->OnUpgradeItem += engine::Action<int32_t>(self, &Market::OnOrangeUpgrade);
    OrangeSettings.PriceLevel = orange->UpgradeLevel();
  }
  if (Placement* placement = _placement.Get())
    placement->OnEnterPlacement += engine::Action<engine::GameObject&>(self, &Market::TryBuyFruit);
}

void Market::Start() {
  // The labels are drawn after Awake has copied the price levels.
  RefreshLabels();
}

int32_t Market::PriceOf(SpecialBackpack::ResourceType kind) const {
  // Any kind other than Apple is priced from OrangeSettings.
  return kind == SpecialBackpack::ResourceType::Apple ? AppleSettings.Price("AppleSettings._prices")
                                                      : OrangeSettings.Price("OrangeSettings._prices");
}

void Market::TryBuyFruit(engine::GameObject& player) {
  SpecialBackpack* backpack = player.GetComponentInChildren<SpecialBackpack>();
  if (backpack == nullptr) return;
  // Count and price are read before the backpack is emptied: 4 fruits at a price of 5 add 20
  // banknotes.
  const int32_t count = backpack->ItemsCount();
  const int32_t price = PriceOf(backpack->ShowedItemsType());
  if (ResourcesSystem* resources = ResourcesSystem::Instance())
    resources->AddResourceCount(ResourcesSystem::ResourceType::Banknotes, count * price);
  backpack->RemoveItems(count);
}

void Market::OnAppleUpgrade(int32_t level) {
  // The level is stored before the labels are refreshed, because they read it through PriceOf.
  AppleSettings.PriceLevel = level;
  RefreshLabels();
}

void Market::OnOrangeUpgrade(int32_t level) {
  OrangeSettings.PriceLevel = level;
  RefreshLabels();
}

void Market::RefreshLabels() const {
  if (PriceItem* apple = _applePrice.Get()) apple->SetPrice(PriceOf(SpecialBackpack::ResourceType::Apple));
  if (PriceItem* orange = _orangePrice.Get())
    orange->SetPrice(PriceOf(SpecialBackpack::ResourceType::Orange));
}

}  // namespace Kestrolane::SimpleGame
